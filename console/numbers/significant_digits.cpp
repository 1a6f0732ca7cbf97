#include "console/numbers/significant_digits.h"

#include <algorithm>
#include <array>

#include "console/text/ascii_runs.h"

namespace norvale {
namespace {

constexpr std::array kZerosAndUnderscores = {ByteRange{'0', '0'}, ByteRange{'_', '_'}};
constexpr std::array kDecimalDigits = {ByteRange{'0', '9'}};
constexpr std::array kHexDigits = {ByteRange{'0', '9'}, ByteRange{'A', 'F'}, ByteRange{'a', 'f'}};

}  // namespace

// Leading zeros only move the place, behind a point; digits go in one
// underscore-free piece at a time until kKept are kept; of the rest only
// the count and whether any is non-zero matter, which need no piece.
void SignificantDigits::AddRun(std::string_view run, bool hex, const DigitRunFacts& facts) {
  if (count_ == kKept) {
    if (!point_) place_ += static_cast<std::int64_t>(run.size() - facts.underscores);
    nonzero_beyond_ = nonzero_beyond_ || facts.nonzero;
    return;
  }
  while (!run.empty()) {
    if (count_ == 0) {
      const std::size_t leading = CountInRanges(run, kZerosAndUnderscores);
      if (point_)
        place_ -= static_cast<std::int64_t>(leading - ExamineDigitRun(run.substr(0, leading)).underscores);
      run.remove_prefix(leading);
      if (run.empty()) return;
    }
    if (count_ == kKept) {
      // The run's part beyond the kept digits, once: seldom.
      const DigitRunFacts rest = ExamineDigitRun(run);
      if (!point_) place_ += static_cast<std::int64_t>(run.size() - rest.underscores);
      nonzero_beyond_ = nonzero_beyond_ || rest.nonzero;
      return;
    }
    const std::size_t digits = hex ? CountInRanges(run, kHexDigits) : CountInRanges(run, kDecimalDigits);
    AddDigits(run.substr(0, digits));
    run.remove_prefix(std::max<std::size_t>(digits, 1));  // the digits, or an underscore
  }
}

void SignificantDigits::AddDigits(std::string_view digits) {
  if (!point_) place_ += static_cast<std::int64_t>(digits.size());
  const std::size_t kept = std::min(digits.size(), kKept - count_);
  std::copy_n(digits.begin(), kept, digits_.begin() + count_);
  count_ += kept;
  nonzero_beyond_ =
      nonzero_beyond_ || CountInRanges(digits.substr(kept), kZerosAndUnderscores) < digits.size() - kept;
}

}  // namespace norvale
