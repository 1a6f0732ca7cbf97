// The operations every implementation of the runs builds on, lane by lane
// against their definitions on single bytes, for each vector type this test
// can be built with: the portable word's carries must never cross a lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "console/text/runs/implementation/nibble_table.h"
#include "console/text/runs/implementation/portable/vector.h"
#ifdef NORVALE_TEST_SSE2_BUILT
#include "console/text/runs/implementation/sse2/vector.h"
#endif
#ifdef NORVALE_TEST_NEON_BUILT
#include "console/text/runs/implementation/neon/vector.h"
#endif
#ifdef NORVALE_TEST_SIMD128_BUILT
#include "console/text/runs/implementation/simd128/vector.h"
#endif
#ifdef NORVALE_TEST_AVX2_BUILT
#include "tests/avx2_lanes.h"
#endif
#ifdef NORVALE_TEST_AVX512_BUILT
#include "tests/avx512_lanes.h"
#endif

namespace norvale::runs {
namespace {

// Whether the processor runs the vector's code: all but AVX2's and
// AVX-512BW's, asked of the compiler's own survey of the processor; those
// two through their operations out of line (out_of_line_vector.h).
template <class Vector>
bool ProcessorRuns() {
#ifdef NORVALE_TEST_AVX2_BUILT
  if constexpr (std::is_same_v<Vector, avx2::lanes::OutOfLineVector>) return __builtin_cpu_supports("avx2");
#endif
#ifdef NORVALE_TEST_AVX512_BUILT
  if constexpr (std::is_same_v<Vector, avx512::lanes::OutOfLineVector>)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512bw");
#endif
  return true;
}

template <class Vector>
class VectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ProcessorRuns<Vector>()) GTEST_SKIP() << "the processor lacks these vectors";
  }
};

using Vectors = ::testing::Types<portable::Vector
#ifdef NORVALE_TEST_SSE2_BUILT
                                 ,
                                 sse2::Vector
#endif
#ifdef NORVALE_TEST_NEON_BUILT
                                 ,
                                 neon::Vector
#endif
#ifdef NORVALE_TEST_SIMD128_BUILT
                                 ,
                                 simd128::Vector
#endif
#ifdef NORVALE_TEST_AVX2_BUILT
                                 ,
                                 avx2::lanes::OutOfLineVector
#endif
#ifdef NORVALE_TEST_AVX512_BUILT
                                 ,
                                 avx512::lanes::OutOfLineVector
#endif
                                 >;
TYPED_TEST_SUITE(VectorTest, Vectors);

// Each byte value in every lane, beside neighbours far from it, so that a
// carry or borrow out of a lane shows in the next: lane i of text k holds
// k + 73 i, modulo 256.
template <class Vector>
std::array<std::string, 256> Texts() {
  std::array<std::string, 256> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    for (std::size_t i = 0; i < Vector::kBytes; ++i)
      texts[k].push_back(static_cast<char>((k + 73 * i) & 0xFF));
  }
  return texts;
}

// Whether the answer holds in lane i: its high bit.
bool Lane(std::uint64_t mask, std::size_t i) { return ((mask >> i) & 1) != 0; }

TYPED_TEST(VectorTest, MaskTakesEachLanesHighBitInMemoryOrder) {
  using Vector = TypeParam;
  for (const std::string& text : Texts<Vector>()) {
    const std::uint64_t mask = Vector::Mask(Vector::Load(text.data()));
    for (std::size_t i = 0; i < Vector::kBytes; ++i)
      ASSERT_EQ(Lane(mask, i), static_cast<unsigned char>(text[i]) >= 0x80) << i;
    if constexpr (Vector::kBytes < 64) {
      ASSERT_EQ(mask >> Vector::kBytes, 0U);
    }
  }
}

// Each lane of mask against whether text's byte there is from low to high,
// round past 0xFF where high is below low.
void ExpectRangeMask(std::uint64_t mask, const std::string& text, unsigned low, unsigned high) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned byte = static_cast<unsigned char>(text[i]);
    const bool in = low <= high ? byte >= low && byte <= high : byte >= low || byte <= high;
    ASSERT_EQ(Lane(mask, i), in) << "byte " << byte << " in " << low << " to " << high;
  }
}

TYPED_TEST(VectorTest, ComparesEveryByteWithEveryRange) {
  using Vector = TypeParam;
  const auto texts = Texts<Vector>();
  for (unsigned low = 0; low <= 0xFF; ++low) {
    for (unsigned high = 0; high <= 0xFF; ++high) {
      if ((high + 1) % 256 == low) continue;  // all 256, which no caller asks
      const auto l = static_cast<unsigned char>(low);
      const auto h = static_cast<unsigned char>(high);
      for (const std::string& text : texts) {
        ASSERT_NO_FATAL_FAILURE(
            ExpectRangeMask(Vector::Mask(Vector::InRange(Vector::Load(text.data()), l, h)), text, low, high));
      }
    }
  }
}

// The range from kLow to kHigh known as the test compiles, as the runs'
// ranges are: of the vectors, only SIMD128 takes another way for them.
template <class Vector, unsigned kLow, unsigned kHigh>
void CompareWithKnownRange(const std::array<std::string, 256>& texts) {
  for (const std::string& text : texts) {
    ASSERT_NO_FATAL_FAILURE(ExpectRangeMask(
        Vector::Mask(Vector::InRange(Vector::Load(text.data()), static_cast<unsigned char>(kLow),
                                     static_cast<unsigned char>(kHigh))),
        text, kLow, kHigh));
  }
}

// Ranges from 0x00 to kBound and from kBound + 1 to 0xFF, with the bounds
// of the ASCII blanks, ASCII and UTF-8's kinds of bytes among them.
template <class Vector, unsigned... kBound>
void CompareWithKnownEndRanges(std::integer_sequence<unsigned, kBound...> /*bounds*/) {
  const auto texts = Texts<Vector>();
  (CompareWithKnownRange<Vector, 0x00, kBound>(texts), ...);
  (CompareWithKnownRange<Vector, kBound + 1, 0xFF>(texts), ...);
}

TYPED_TEST(VectorTest, ComparesEveryByteWithTheEndRangesKnownAsItCompiles) {
  CompareWithKnownEndRanges<TypeParam>(
      std::integer_sequence<unsigned, 0x00, 0x01, 0x1F, 0x20, 0x7E, 0x7F, 0x80, 0xBF, 0xC0, 0xDF, 0xE0, 0xEF,
                            0xF0, 0xF3, 0xF4, 0xFE>());
}

TYPED_TEST(VectorTest, FindsEqualBytesAndLowerBounds) {
  using Vector = TypeParam;
  const auto texts = Texts<Vector>();
  for (unsigned c = 0; c <= 0xFF; ++c) {
    const auto byte_c = static_cast<unsigned char>(c);
    const std::string same(Vector::kBytes, static_cast<char>(c));
    for (const std::string& text : texts) {
      const typename Vector::Register v = Vector::Load(text.data());
      const std::uint64_t equals = Vector::Mask(Vector::Equals(v, byte_c));
      const std::uint64_t at_least = Vector::Mask(Vector::AtLeast(v, byte_c));
      const std::uint64_t agree = Vector::Mask(Vector::Same(v, Vector::Load(same.data())));
      for (std::size_t i = 0; i < Vector::kBytes; ++i) {
        const unsigned byte = static_cast<unsigned char>(text[i]);
        ASSERT_EQ(Lane(equals, i), byte == c) << byte << " " << c;
        ASSERT_EQ(Lane(agree, i), byte == c) << byte << " " << c;
        ASSERT_EQ(Lane(at_least, i), byte >= c) << byte << " " << c;
      }
    }
  }
}

// The tests of a UTF-8 byte's top bits, each against its range, for every
// byte beside far neighbours: the portable word's shifts move bits across
// lanes, which must never reach a high bit.
TYPED_TEST(VectorTest, TestsTheTopBitsOfUtf8Bytes) {
  using Vector = TypeParam;
  using Register = typename Vector::Register;
  struct Case {
    const char* what;
    typename Vector::Marks (*test)(Register);
    unsigned low;
    unsigned high;
  };
  const auto cases = std::to_array<Case>({
      {"continuation byte", Vector::ContinuationBytes, 0x80, 0xBF},
      {"from C0", Vector::AtLeastC0, 0xC0, 0xFF},
  });
  for (const Case& c : cases) {
    for (const std::string& text : Texts<Vector>()) {
      const std::uint64_t mask = Vector::Mask(c.test(Vector::Load(text.data())));
      for (std::size_t i = 0; i < Vector::kBytes; ++i) {
        const unsigned byte = static_cast<unsigned char>(text[i]);
        ASSERT_EQ(Lane(mask, i), byte >= c.low && byte <= c.high) << c.what << ", byte " << byte;
      }
    }
  }
}

// The top four bits of every byte beside far neighbours, and the entry of
// a table of sixteen distinct bytes, high and low, that each value from 0 to
// 15 picks in every lane: each vector against the bytes expected there; and
// the lanes where two vectors share no bit.
TYPED_TEST(VectorTest, TakesTheTopHalvesOfBytesAndLooksHalvesUp) {
  using Vector = TypeParam;
  if constexpr (!LooksUpInOneStep<Vector>) {
    GTEST_SKIP() << "no look-up in one step";
  } else {
    NibbleTable table{};
    for (unsigned k = 0; k < 16; ++k) table.entries[k] = static_cast<unsigned char>((0x5B * k + 0x3C) & 0xFF);
    const auto lanes_equal = [](typename Vector::Register v, const std::string& expected) {
      constexpr std::uint64_t kAllLanes = ~std::uint64_t{0} >> (64 - Vector::kBytes);
      return Vector::Mask(Vector::Same(v, Vector::Load(expected.data()))) == kAllLanes;
    };
    for (const std::string& text : Texts<Vector>()) {
      std::string high;
      std::string by_high;
      std::string by_low;
      for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        high.push_back(static_cast<char>(byte >> 4));
        by_high.push_back(static_cast<char>(table.entries[byte >> 4]));
        by_low.push_back(static_cast<char>(table.entries[byte & 0x0F]));
      }
      const typename Vector::Register v = Vector::Load(text.data());
      const typename Vector::Register halves = Vector::HighNibbles(v);
      ASSERT_TRUE(lanes_equal(halves, high));
      ASSERT_TRUE(lanes_equal(Vector::LookUp(table, halves), by_high));
      ASSERT_TRUE(lanes_equal(Vector::LookUp(table, Vector::And(v, Vector::Splat(0x0F))), by_low));
      const std::uint64_t disjoint = Vector::Mask(Vector::Disjoint(v, Vector::Load(by_high.data())));
      for (std::size_t i = 0; i < Vector::kBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        ASSERT_EQ(Lane(disjoint, i), (byte & table.entries[byte >> 4]) == 0) << "byte " << byte;
      }
    }
  }
}

// The bytes with each bit set, as Mask reads them: where a vector moves the
// bit to the top, a bit of another lane or of the byte's own below it would
// show there.
TYPED_TEST(VectorTest, MarksTheBytesWithEachBitSet) {
  using Vector = TypeParam;
  for (const std::string& text : Texts<Vector>()) {
    const typename Vector::Register v = Vector::Load(text.data());
    for (int bit = 0; bit < 8; ++bit) {
      const std::uint64_t mask = Vector::Mask(Vector::HasBit(v, bit));
      for (std::size_t i = 0; i < Vector::kBytes; ++i) {
        const unsigned byte = static_cast<unsigned char>(text[i]);
        ASSERT_EQ(Lane(mask, i), (byte >> bit & 1) != 0) << "bit " << bit << ", byte " << byte;
      }
    }
  }
}

TYPED_TEST(VectorTest, CombinesAnswersLaneByLane) {
  using Vector = TypeParam;
  for (const std::string& text : Texts<Vector>()) {
    const typename Vector::Register v = Vector::Load(text.data());
    const auto a = Vector::InRange(v, 0x30, 0xB0);
    const auto b = Vector::AtLeast(v, 0x90);
    const auto mask = [](typename Vector::Marks m) { return Vector::Mask(m); };
    for (std::size_t i = 0; i < Vector::kBytes; ++i) {
      const unsigned byte = static_cast<unsigned char>(text[i]);
      const bool in_a = byte >= 0x30 && byte <= 0xB0;
      const bool in_b = byte >= 0x90;
      ASSERT_EQ(Lane(mask(Vector::And(a, b)), i), in_a && in_b);
      ASSERT_EQ(Lane(mask(Vector::Or(a, b)), i), in_a || in_b);
      ASSERT_EQ(Lane(mask(Vector::Xor(a, b)), i), in_a != in_b);
      ASSERT_EQ(Lane(mask(Vector::AndNot(a, b)), i), !in_a && in_b);
    }
  }
}

// Whether the lanes' high bits are set anywhere, and everywhere: on the
// texts, and on vectors of one byte, high and low.
TYPED_TEST(VectorTest, AnswersForTheWholeVector) {
  using Vector = TypeParam;
  auto texts = Texts<Vector>();
  std::vector<std::string> all(texts.begin(), texts.end());
  for (const unsigned byte : {0x00, 0x7F, 0x80, 0xFF})
    all.emplace_back(Vector::kBytes, static_cast<char>(byte));
  for (const std::string& text : all) {
    const typename Vector::Register v = Vector::Load(text.data());
    const auto high = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    ASSERT_EQ(Vector::Any(v), std::ranges::any_of(text, high));
    ASSERT_EQ(Vector::All(v), std::ranges::all_of(text, high));
    const auto sevens = Vector::Equals(v, 0x07);
    ASSERT_EQ(Vector::Any(sevens), text.find('\x07') != std::string::npos);
    ASSERT_EQ(Vector::All(sevens), std::ranges::all_of(text, [](char c) { return c == '\x07'; }));
  }
}

// The tests for a whole block's yes or no alone mark every lane that holds
// and may mark others after the first, but none before it, so that whether
// they mark any is exact: lane by lane, for every byte and every range, and
// over the whole vector.
template <class Vector, class Holds>
void ExpectExactUpToTheFirst(typename Vector::Marks answer, const std::string& text, Holds holds) {
  const std::uint64_t mask = Vector::Mask(answer);
  bool any = false;
  for (std::size_t i = 0; i < Vector::kBytes; ++i) {
    const bool holds_here = holds(static_cast<unsigned char>(text[i]));
    if (holds_here || !any) {
      ASSERT_EQ(Lane(mask, i), holds_here) << i;
    }
    any = any || holds_here;
  }
  ASSERT_EQ(Vector::Any(answer), any);
}

TYPED_TEST(VectorTest, AnswersWhetherAnyByteIsEqualOrInRange) {
  using Vector = TypeParam;
  // With vectors of one byte too, where every lane that holds follows one
  // that does, and a borrow or carry out of it must not unmark it.
  const auto far_apart = Texts<Vector>();
  std::vector<std::string> texts(far_apart.begin(), far_apart.end());
  for (unsigned byte = 0; byte <= 0xFF; ++byte) texts.emplace_back(Vector::kBytes, static_cast<char>(byte));
  for (unsigned low = 0; low <= 0xFF; ++low) {
    const auto l = static_cast<unsigned char>(low);
    for (const std::string& text : texts) {
      const typename Vector::Register v = Vector::Load(text.data());
      ExpectExactUpToTheFirst<Vector>(Vector::EqualsForAny(v, l), text,
                                      [low](unsigned byte) { return byte == low; });
    }
    for (unsigned high = 0; high <= 0xFF; ++high) {
      if ((high + 1) % 256 == low) continue;  // all 256, which no caller asks
      const auto h = static_cast<unsigned char>(high);
      for (const std::string& text : texts) {
        ExpectExactUpToTheFirst<Vector>(
            Vector::InRangeForAny(Vector::Load(text.data()), l, h), text, [low, high](unsigned byte) {
              return low <= high ? byte >= low && byte <= high : byte >= low || byte <= high;
            });
      }
    }
  }
}

// Counts as the longest word takes them: 255 / (64 / kBytes) blocks of
// ones before the lanes are summed, then bytewise sums modulo 256.
TYPED_TEST(VectorTest, CountsMatchesAndSumsBytes) {
  using Vector = TypeParam;
  const std::size_t blocks = 255 / (64 / Vector::kBytes);
  for (const std::string& text : Texts<Vector>()) {
    const typename Vector::Register v = Vector::Load(text.data());
    const auto matches = Vector::AtLeast(v, 0x80);
    auto count = Vector::Splat(0);
    for (std::size_t k = 0; k < blocks * (64 / Vector::kBytes); ++k) count = Vector::AddOnes(count, matches);
    std::uint64_t expected = 0;
    std::uint64_t bytes = 0;
    std::array<char, Vector::kBytes> doubled{};
    for (std::size_t i = 0; i < Vector::kBytes; ++i) {
      const unsigned byte = static_cast<unsigned char>(text[i]);
      expected += byte >= 0x80 ? blocks * (64 / Vector::kBytes) : 0;
      bytes += byte;
      doubled[i] = static_cast<char>((2 * byte) & 0xFF);
    }
    ASSERT_EQ(Vector::SumBytes(count), expected);
    ASSERT_EQ(Vector::SumBytes(v), bytes);
    const std::uint64_t sum = Vector::SumBytes(Vector::Add(v, v));
    std::uint64_t doubled_sum = 0;
    for (const char byte : doubled) doubled_sum += static_cast<unsigned char>(byte);
    ASSERT_EQ(sum, doubled_sum);
  }
}

}  // namespace
}  // namespace norvale::runs
