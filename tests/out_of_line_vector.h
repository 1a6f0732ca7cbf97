// A vector's operations out of line, on kLaneBytes bytes in memory, for the
// vectors' own test; included inside the namespace of an instruction set's
// lanes (avx2_lanes.h, avx512_lanes.h), after kLaneBytes and kMarkBytes. Only the object
// that defines them (out_of_line_vector_definitions.h) is built for the
// instruction set, so the test, built for any processor, calls them once it
// has asked the processor, and shares no inline function with them.

// A plain aggregate, for no member function built for the instruction set.
struct Lanes {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  unsigned char bytes[kLaneBytes];
};

// A test's answer, a type of its own even where the instruction set answers
// in a vector, so that the test calls the overloads for answers.
struct MarkLanes {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  unsigned char bytes[kMarkBytes];
};

// The instruction set's Vector, each operation a function of its own.
struct OutOfLineVector {
  using Register = Lanes;
  using Marks = MarkLanes;
  static constexpr std::size_t kBytes = kLaneBytes;

  static Register Load(const char* p);
  static Register Splat(unsigned char c);
  static Marks Equals(Register v, unsigned char c);
  static Marks Same(Register a, Register b);
  static Register Or(Register a, Register b);
  static Register And(Register a, Register b);
  static Register Xor(Register a, Register b);
  static Register AndNot(Register a, Register b);
  static Marks Or(Marks a, Marks b);
  static Marks And(Marks a, Marks b);
  static Marks Xor(Marks a, Marks b);
  static Marks AndNot(Marks a, Marks b);
  static Register Add(Register a, Register b);
  static Register AddOnes(Register count, Marks matches);
  static std::uint64_t SumBytes(Register v);
  static Marks InRange(Register v, unsigned char low, unsigned char high);
  static Marks AtLeast(Register v, unsigned char low);
  static Marks ContinuationBytes(Register v);
  static Marks AtLeastC0(Register v);
  static Marks EqualsForAny(Register v, unsigned char c);
  static Marks InRangeForAny(Register v, unsigned char low, unsigned char high);
  static Register HighNibbles(Register v);
  static Register LookUp(const NibbleTable& table, Register nibbles);
  static Marks Disjoint(Register a, Register b);
  static Marks HasBit(Register v, int bit);
  static std::uint64_t Mask(Register v);
  static std::uint64_t Mask(Marks m);
  static bool Any(Register v);
  static bool All(Register v);
  static bool Any(Marks m);
  static bool All(Marks m);
};
