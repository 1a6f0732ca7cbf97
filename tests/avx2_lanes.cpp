// Built with the options of the AVX2 runs: each operation of their Vector
// between two copies to and from memory.
#include "tests/avx2_lanes.h"

#include "console/text/runs/implementation/avx2/vector.h"

namespace norvale::runs::avx2::lanes {
namespace {

Vector::Register In(const Lanes& v) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(v.bytes)); }

Lanes Out(Vector::Register v) {
  Lanes lanes{};
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.bytes), v);
  return lanes;
}

}  // namespace

Lanes Load(const char* p) { return Out(Vector::Load(p)); }
Lanes Splat(unsigned char c) { return Out(Vector::Splat(c)); }
Lanes Equals(Lanes v, unsigned char c) { return Out(Vector::Equals(In(v), c)); }
Lanes Same(Lanes a, Lanes b) { return Out(Vector::Same(In(a), In(b))); }
Lanes Or(Lanes a, Lanes b) { return Out(Vector::Or(In(a), In(b))); }
Lanes And(Lanes a, Lanes b) { return Out(Vector::And(In(a), In(b))); }
Lanes Xor(Lanes a, Lanes b) { return Out(Vector::Xor(In(a), In(b))); }
Lanes AndNot(Lanes a, Lanes b) { return Out(Vector::AndNot(In(a), In(b))); }
Lanes Add(Lanes a, Lanes b) { return Out(Vector::Add(In(a), In(b))); }
Lanes AddOnes(Lanes count, Lanes matches) { return Out(Vector::AddOnes(In(count), In(matches))); }
std::uint64_t SumBytes(Lanes v) { return Vector::SumBytes(In(v)); }
Lanes InRange(Lanes v, unsigned char low, unsigned char high) {
  return Out(Vector::InRange(In(v), low, high));
}
Lanes AtLeast(Lanes v, unsigned char low) { return Out(Vector::AtLeast(In(v), low)); }
Lanes ContinuationBytes(Lanes v) { return Out(Vector::ContinuationBytes(In(v))); }
Lanes AtLeastC0(Lanes v) { return Out(Vector::AtLeastC0(In(v))); }
Lanes EqualsForAny(Lanes v, unsigned char c) { return Out(Vector::EqualsForAny(In(v), c)); }
Lanes InRangeForAny(Lanes v, unsigned char low, unsigned char high) {
  return Out(Vector::InRangeForAny(In(v), low, high));
}
Lanes HighNibbles(Lanes v) { return Out(Vector::HighNibbles(In(v))); }
Lanes LookUp(const NibbleTable& table, Lanes nibbles) { return Out(Vector::LookUp(table, In(nibbles))); }
Lanes TopBitFrom(Lanes v, int bit) { return Out(Vector::TopBitFrom(In(v), bit)); }
std::uint64_t Mask(Lanes v) { return Vector::Mask(In(v)); }
bool Any(Lanes v) { return Vector::Any(In(v)); }
bool All(Lanes v) { return Vector::All(In(v)); }

}  // namespace norvale::runs::avx2::lanes
