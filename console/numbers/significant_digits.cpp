#include "console/numbers/significant_digits.h"

#include <algorithm>
#include <array>

#include "console/numbers/zeros_and_underscores.h"
#include "console/text/runs/byte_ranges.h"
#include "console/text/runs/digit_runs.h"

namespace norvale {
namespace {

constexpr std::array kDecimalDigits = {ByteRange{'0', '9'}};
constexpr std::array kHexDigits = {ByteRange{'0', '9'}, ByteRange{'A', 'F'}, ByteRange{'a', 'f'}};

}  // namespace

// Leading zeros only move the place, behind a point; digits go in one
// underscore-free piece at a time until kKept are kept; of the rest only
// the count and whether any is non-zero matter. The underscores beyond the
// kept digits are the run's, which its facts tell, less those passed.
void SignificantDigits::AddRun(std::string_view run, bool hex, const DigitRunFacts& facts) {
  if (count_ == kKept) {  // every later run of a long token
    if (!point_) place_ += static_cast<std::int64_t>(run.size() - facts.underscores);
    nonzero_beyond_ = nonzero_beyond_ || facts.nonzero;
    return;
  }
  if (count_ == 0 && !facts.nonzero) {  // zeros and underscores alone: every one leads
    AddLeadingZeros(run.size() - facts.underscores);
    return;
  }
  std::size_t underscores_passed = 0;
  while (!run.empty()) {
    if (count_ == 0) {
      const DigitRun leading = ScanDigitRun(run, kZerosAndUnderscores);
      AddLeadingZeros(leading.text.size() - leading.facts.underscores);
      underscores_passed += leading.facts.underscores;
      run.remove_prefix(leading.text.size());
      if (run.empty()) return;
    }
    if (count_ == kKept) {  // once a token: the rest of the run that filled the kept digits
      if (!point_) place_ += static_cast<std::int64_t>(run.size() - (facts.underscores - underscores_passed));
      nonzero_beyond_ = nonzero_beyond_ || CountInRanges(run, kZerosAndUnderscores) < run.size();
      return;
    }
    const std::size_t digits = hex ? CountInRanges(run, kHexDigits) : CountInRanges(run, kDecimalDigits);
    AddDigits(run.substr(0, digits));
    if (digits == 0) ++underscores_passed;
    run.remove_prefix(std::max<std::size_t>(digits, 1));  // the digits, or an underscore
  }
}

void SignificantDigits::AddLeadingZeros(std::size_t zeros) {
  if (point_) place_ -= static_cast<std::int64_t>(zeros);
}

void SignificantDigits::AddDigits(std::string_view digits) {
  if (!point_) place_ += static_cast<std::int64_t>(digits.size());
  const std::size_t kept = std::min(digits.size(), kKept - count_);
  std::copy_n(digits.begin(), kept, digits_.begin() + count_);
  count_ += kept;
  std::string_view beyond = digits;
  beyond.remove_prefix(kept);  // not substr, whose check of the place throws
  nonzero_beyond_ = nonzero_beyond_ || CountInRanges(beyond, kZerosAndUnderscores) < beyond.size();
}

}  // namespace norvale
