#include "console/numbers/significant_digits.h"

#include <algorithm>

#include "console/reading/ascii_runs.h"

namespace norvale {

void SignificantDigits::AddDigits(std::string_view digits) {
  if (count_ == 0) {
    const std::size_t zeros = CountZeros(digits);
    if (point_) place_ -= static_cast<std::int64_t>(zeros);
    digits.remove_prefix(zeros);
    if (digits.empty()) return;
  }
  if (!point_) place_ += static_cast<std::int64_t>(digits.size());
  const std::size_t kept = std::min(digits.size(), kKept - count_);
  std::copy_n(digits.begin(), kept, digits_.begin() + count_);
  count_ += kept;
  nonzero_beyond_ = nonzero_beyond_ || CountZeros(digits.substr(kept)) < digits.size() - kept;
}

}  // namespace norvale
