// A vector's operations out of line, on kLaneBytes bytes in memory, for the
// vectors' own test; included inside the namespace of an instruction set's
// lanes (avx2_lanes.h, avx512_lanes.h), after kLaneBytes. Only the object
// that defines them (out_of_line_vector_definitions.h) is built for the
// instruction set, so the test, built for any processor, calls them once it
// has asked the processor, and shares no inline function with them.

// A plain aggregate, for no member function built for the instruction set.
struct Lanes {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  unsigned char bytes[kLaneBytes];
};

// The instruction set's Vector, each operation a function of its own.
struct OutOfLineVector {
  using Register = Lanes;
  static constexpr std::size_t kBytes = kLaneBytes;

  static Register Load(const char* p);
  static Register Splat(unsigned char c);
  static Register Equals(Register v, unsigned char c);
  static Register Same(Register a, Register b);
  static Register Or(Register a, Register b);
  static Register And(Register a, Register b);
  static Register Xor(Register a, Register b);
  static Register AndNot(Register a, Register b);
  static Register Add(Register a, Register b);
  static Register AddOnes(Register count, Register matches);
  static std::uint64_t SumBytes(Register v);
  static Register InRange(Register v, unsigned char low, unsigned char high);
  static Register AtLeast(Register v, unsigned char low);
  static Register ContinuationBytes(Register v);
  static Register AtLeastC0(Register v);
  static Register EqualsForAny(Register v, unsigned char c);
  static Register InRangeForAny(Register v, unsigned char low, unsigned char high);
  static Register HighNibbles(Register v);
  static Register LookUp(const NibbleTable& table, Register nibbles);
  static Register TopBitFrom(Register v, int bit);
  static std::uint64_t Mask(Register v);
  static bool Any(Register v);
  static bool All(Register v);
};
