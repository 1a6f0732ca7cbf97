// OutOfLineVector's operations, each the instruction set's Vector between
// two copies to and from memory; included inside the namespace of its lanes
// (avx2_lanes.cpp, avx512_lanes.cpp), after its Vector.
// NOLINTBEGIN(misc-definitions-in-headers): each lanes object includes it
// once, in a namespace of its own

namespace {

Vector::Register In(const Lanes& v) {
  static_assert(sizeof(Vector::Register) == sizeof v.bytes);
  Vector::Register r;
  __builtin_memcpy(&r, v.bytes, sizeof r);
  return r;
}

Lanes Out(Vector::Register v) {
  Lanes lanes{};
  __builtin_memcpy(lanes.bytes, &v, sizeof lanes.bytes);
  return lanes;
}

}  // namespace

Lanes OutOfLineVector::Load(const char* p) { return Out(Vector::Load(p)); }
Lanes OutOfLineVector::Splat(unsigned char c) { return Out(Vector::Splat(c)); }
Lanes OutOfLineVector::Equals(Lanes v, unsigned char c) { return Out(Vector::Equals(In(v), c)); }
Lanes OutOfLineVector::Same(Lanes a, Lanes b) { return Out(Vector::Same(In(a), In(b))); }
Lanes OutOfLineVector::Or(Lanes a, Lanes b) { return Out(Vector::Or(In(a), In(b))); }
Lanes OutOfLineVector::And(Lanes a, Lanes b) { return Out(Vector::And(In(a), In(b))); }
Lanes OutOfLineVector::Xor(Lanes a, Lanes b) { return Out(Vector::Xor(In(a), In(b))); }
Lanes OutOfLineVector::AndNot(Lanes a, Lanes b) { return Out(Vector::AndNot(In(a), In(b))); }
Lanes OutOfLineVector::Add(Lanes a, Lanes b) { return Out(Vector::Add(In(a), In(b))); }
Lanes OutOfLineVector::AddOnes(Lanes count, Lanes matches) {
  return Out(Vector::AddOnes(In(count), In(matches)));
}
std::uint64_t OutOfLineVector::SumBytes(Lanes v) { return Vector::SumBytes(In(v)); }
Lanes OutOfLineVector::InRange(Lanes v, unsigned char low, unsigned char high) {
  return Out(Vector::InRange(In(v), low, high));
}
Lanes OutOfLineVector::AtLeast(Lanes v, unsigned char low) { return Out(Vector::AtLeast(In(v), low)); }
Lanes OutOfLineVector::ContinuationBytes(Lanes v) { return Out(Vector::ContinuationBytes(In(v))); }
Lanes OutOfLineVector::AtLeastC0(Lanes v) { return Out(Vector::AtLeastC0(In(v))); }
Lanes OutOfLineVector::EqualsForAny(Lanes v, unsigned char c) { return Out(Vector::EqualsForAny(In(v), c)); }
Lanes OutOfLineVector::InRangeForAny(Lanes v, unsigned char low, unsigned char high) {
  return Out(Vector::InRangeForAny(In(v), low, high));
}
Lanes OutOfLineVector::HighNibbles(Lanes v) { return Out(Vector::HighNibbles(In(v))); }
Lanes OutOfLineVector::LookUp(const NibbleTable& table, Lanes nibbles) {
  return Out(Vector::LookUp(table, In(nibbles)));
}
Lanes OutOfLineVector::TopBitFrom(Lanes v, int bit) { return Out(Vector::TopBitFrom(In(v), bit)); }
std::uint64_t OutOfLineVector::Mask(Lanes v) { return Vector::Mask(In(v)); }
bool OutOfLineVector::Any(Lanes v) { return Vector::Any(In(v)); }
bool OutOfLineVector::All(Lanes v) { return Vector::All(In(v)); }
// NOLINTEND(misc-definitions-in-headers)
