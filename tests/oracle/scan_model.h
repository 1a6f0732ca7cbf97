#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/scan_input.h"

namespace norvale::oracle {

// What reading a whole stream must give, restated from the input rules over
// the stream known in advance: the stored word and number, the count, the
// failure, and how many bytes the reading took from the stream. A read error
// comes when the byte at error_at is asked for (the stream's end comes after
// its last byte); the stream is not asked again after its end or an error.
// Once char_limit characters are delivered, less those put back, the input
// counts as ended.
struct ScanPrediction {
  std::string tfunction;
  std::optional<double> x;  // when a number was stored
  int count = 0;
  ScanFailure failure = ScanFailure::none;
  std::size_t taken = 0;
};

ScanPrediction PredictScan(std::string_view stream, std::optional<std::size_t> error_at,
                           std::int64_t char_limit = std::int64_t{1} << 30);

}  // namespace norvale::oracle
