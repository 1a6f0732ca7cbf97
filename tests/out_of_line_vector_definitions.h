// OutOfLineVector's operations, each the instruction set's Vector between
// two copies to and from memory; included inside the namespace of its lanes
// (avx2_lanes.cpp, avx512_lanes.cpp), after its Vector.
// NOLINTBEGIN(misc-definitions-in-headers): each lanes object includes it
// once, in a namespace of its own

namespace {

// The builtin, not std::bit_cast, whose instances would be functions shared
// with every other object (tests/own_symbols.py).
Vector::Register In(const Lanes& v) { return __builtin_bit_cast(Vector::Register, v); }
Vector::Marks In(const MarkLanes& m) { return __builtin_bit_cast(Vector::Marks, m); }
Lanes Out(Vector::Register v) { return __builtin_bit_cast(Lanes, v); }
MarkLanes MarksOut(Vector::Marks m) { return __builtin_bit_cast(MarkLanes, m); }

}  // namespace

Lanes OutOfLineVector::Load(const char* p) { return Out(Vector::Load(p)); }
Lanes OutOfLineVector::Splat(unsigned char c) { return Out(Vector::Splat(c)); }
MarkLanes OutOfLineVector::Equals(Lanes v, unsigned char c) { return MarksOut(Vector::Equals(In(v), c)); }
MarkLanes OutOfLineVector::Same(Lanes a, Lanes b) { return MarksOut(Vector::Same(In(a), In(b))); }
Lanes OutOfLineVector::Or(Lanes a, Lanes b) { return Out(Vector::Or(In(a), In(b))); }
Lanes OutOfLineVector::And(Lanes a, Lanes b) { return Out(Vector::And(In(a), In(b))); }
Lanes OutOfLineVector::Xor(Lanes a, Lanes b) { return Out(Vector::Xor(In(a), In(b))); }
Lanes OutOfLineVector::AndNot(Lanes a, Lanes b) { return Out(Vector::AndNot(In(a), In(b))); }
MarkLanes OutOfLineVector::Or(MarkLanes a, MarkLanes b) { return MarksOut(Vector::Or(In(a), In(b))); }
MarkLanes OutOfLineVector::And(MarkLanes a, MarkLanes b) { return MarksOut(Vector::And(In(a), In(b))); }
MarkLanes OutOfLineVector::Xor(MarkLanes a, MarkLanes b) { return MarksOut(Vector::Xor(In(a), In(b))); }
MarkLanes OutOfLineVector::AndNot(MarkLanes a, MarkLanes b) { return MarksOut(Vector::AndNot(In(a), In(b))); }
Lanes OutOfLineVector::Add(Lanes a, Lanes b) { return Out(Vector::Add(In(a), In(b))); }
Lanes OutOfLineVector::AddOnes(Lanes count, MarkLanes matches) {
  return Out(Vector::AddOnes(In(count), In(matches)));
}
std::uint64_t OutOfLineVector::SumBytes(Lanes v) { return Vector::SumBytes(In(v)); }
MarkLanes OutOfLineVector::InRange(Lanes v, unsigned char low, unsigned char high) {
  return MarksOut(Vector::InRange(In(v), low, high));
}
MarkLanes OutOfLineVector::AtLeast(Lanes v, unsigned char low) {
  return MarksOut(Vector::AtLeast(In(v), low));
}
MarkLanes OutOfLineVector::ContinuationBytes(Lanes v) { return MarksOut(Vector::ContinuationBytes(In(v))); }
MarkLanes OutOfLineVector::AtLeastC0(Lanes v) { return MarksOut(Vector::AtLeastC0(In(v))); }
MarkLanes OutOfLineVector::EqualsForAny(Lanes v, unsigned char c) {
  return MarksOut(Vector::EqualsForAny(In(v), c));
}
MarkLanes OutOfLineVector::InRangeForAny(Lanes v, unsigned char low, unsigned char high) {
  return MarksOut(Vector::InRangeForAny(In(v), low, high));
}
Lanes OutOfLineVector::HighNibbles(Lanes v) { return Out(Vector::HighNibbles(In(v))); }
Lanes OutOfLineVector::LookUp(const NibbleTable& table, Lanes nibbles) {
  return Out(Vector::LookUp(table, In(nibbles)));
}
MarkLanes OutOfLineVector::Disjoint(Lanes a, Lanes b) { return MarksOut(Vector::Disjoint(In(a), In(b))); }
MarkLanes OutOfLineVector::HasBit(Lanes v, int bit) { return MarksOut(Vector::HasBit(In(v), bit)); }
std::uint64_t OutOfLineVector::Mask(Lanes v) { return Vector::Mask(In(v)); }
std::uint64_t OutOfLineVector::Mask(MarkLanes m) { return Vector::Mask(In(m)); }
bool OutOfLineVector::Any(Lanes v) { return Vector::Any(In(v)); }
bool OutOfLineVector::All(Lanes v) { return Vector::All(In(v)); }
bool OutOfLineVector::Any(MarkLanes m) { return Vector::Any(In(m)); }
bool OutOfLineVector::All(MarkLanes m) { return Vector::All(In(m)); }
// NOLINTEND(misc-definitions-in-headers)
