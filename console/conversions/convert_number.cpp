#include "console/conversions/convert_number.h"

#include <algorithm>

#include "console/numbers/number_token.h"
#include "console/reading/char_reader.h"
#include "console/reading/read_operands.h"
#include "console/streams/memory_source.h"

namespace norvale {
namespace {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// infinity with an optional sign, in any case.
bool IsInfinity(std::string_view text) {
  if (text.starts_with('+') || text.starts_with('-')) text.remove_prefix(1);
  return EqualsIgnoringAsciiCase(text, "infinity");
}

}  // namespace

// The text is taken apart by the reader's own grammar, which accepts every
// well-formed number whole but "infinity", of which it takes "inf"; anything
// else the grammar leaves over makes the text malformed.
Converted<double> ConvertNumber(std::string_view text) {
  MemorySource source(text);
  CharReader reader(source);
  const NumberToken token = ReadNumberToken(reader);
  const bool whole = static_cast<std::size_t>(reader.Count()) == text.size();
  if (whole || IsInfinity(text)) return token.ConvertWhole();
  return {0, ConversionFailure::syntax};
}

}  // namespace norvale
