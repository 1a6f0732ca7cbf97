#pragma once

// Blocks of 64 bytes as masks, one bit per byte, over Vector: what every
// generic algorithm builds on.

using Register = Vector::Register;
// A test's answer: where each byte's test holds (Vector::Marks).
using Marks = Vector::Marks;

// The bulk paths decide 64 bytes at a time, one bit per byte in a 64-bit
// mask.
constexpr std::size_t kBlock = 64;

// The mask of a vector whose every byte passes a test: all 64 bits for a
// vector of a whole block, where the shift would pass the word.
constexpr std::uint64_t kAllLanes = ~std::uint64_t{0} >> (64 - Vector::kBytes);

// Whole blocks while the loads of Classify and the look past the block stay
// within the text.
inline bool BlockFits(std::size_t at, std::size_t size) { return at + kBlock + Vector::kBytes <= size; }
// How many blocks from at, one after another, BlockFits.
inline std::size_t BlocksThatFit(std::size_t at, std::size_t size) {
  return BlockFits(at, size) ? (size - at - Vector::kBytes) / kBlock : 0;
}

// The bits, for the 64 bytes from p, of those where test holds. Loads
// nothing past the block. Every kernel function is inlined into its run, so
// that the vector registers stay in registers.
template <class Test>
[[gnu::always_inline]] inline std::uint64_t BlockBits(const char* p, Test test) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
    mask |= Vector::Mask(test(Vector::Load(p + i))) << i;
  return mask;
}

// The bits, for the 64 positions from p, where test(b0, b1, b2, b3) holds
// with bk the bytes k places on; loads three bytes past the block.
template <class Test>
[[gnu::always_inline]] inline std::uint64_t Classify(const char* p, Test test) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    mask |= Vector::Mask(test(Vector::Load(p + i), Vector::Load(p + i + 1), Vector::Load(p + i + 2),
                              Vector::Load(p + i + 3)))
            << i;
  }
  return mask;
}

// Whether test holds for some of the 64 bytes from p, or for all of them.
// The vectors' results are joined before one mask is taken: cheaper than a
// mask a vector where taking one is dear, as in the portable path's word.
template <class Test>
[[gnu::always_inline]] inline bool AnyInBlock(const char* p, Test test) {
  auto any = test(Vector::Load(p));
  for (std::size_t i = Vector::kBytes; i < kBlock; i += Vector::kBytes)
    any = Vector::Or(any, test(Vector::Load(p + i)));
  return Vector::Any(any);
}
template <class Test>
[[gnu::always_inline]] inline bool AllInBlock(const char* p, Test test) {
  auto all = test(Vector::Load(p));
  for (std::size_t i = Vector::kBytes; i < kBlock; i += Vector::kBytes)
    all = Vector::And(all, test(Vector::Load(p + i)));
  return Vector::All(all);
}

// How many of the 64 bytes from p test holds for: counted in byte lanes,
// which hold 64 / kBytes at most, and summed once.
template <class Test>
[[gnu::always_inline]] inline std::size_t CountInBlock(const char* p, Test test) {
  Register count = Vector::Splat(0);
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
    count = Vector::AddOnes(count, test(Vector::Load(p + i)));
  return static_cast<std::size_t>(Vector::SumBytes(count));
}

// Whether the 64 bytes from p are all ASCII.
[[gnu::always_inline]] inline bool AsciiBlock(const char* p) {
  return !AnyInBlock(p, [](Register b) { return b; });
}

inline std::uint64_t Below(unsigned position) { return (std::uint64_t{1} << position) - 1; }
inline std::size_t Count(std::uint64_t bits) { return static_cast<std::size_t>(__builtin_popcountll(bits)); }
inline unsigned FirstSet(std::uint64_t bits) { return static_cast<unsigned>(__builtin_ctzll(bits)); }
inline unsigned FirstClear(std::uint64_t bits) { return static_cast<unsigned>(__builtin_ctzll(~bits)); }
