#include "tests/support/conversions/convert_number.h"

#include <algorithm>
#include <cstddef>

#include "console/numbers/integer_conversion.h"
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

struct GrammarReading {
  NumberToken token;
  bool whole = false;  // the grammar took every character of the text
};

// The text read as the reader reads standard input.
GrammarReading ReadByGrammar(std::string_view text) {
  MemorySource source(text);
  CharReader reader(source);
  const NumberToken token = ReadNumberToken(reader);
  return {token, static_cast<std::size_t>(reader.Count()) == text.size()};
}

}  // namespace

// The grammar accepts every well-formed number whole but "infinity", of
// which it takes "inf"; anything else it leaves over makes the text malformed.
Converted<double> ConvertNumber(std::string_view text) {
  const GrammarReading read = ReadByGrammar(text);
  if (read.whole || IsInfinity(text)) return read.token.ConvertWhole();
  return {0, ConversionFailure::syntax};
}

Converted<std::int64_t> ConvertInteger(std::string_view text) {
  IntegerConversion conversion;
  conversion.Take(text);
  return conversion.Finish();
}

// A text the reader does not take whole is no token of the input, such as
// 1e2p-1 or infp3; the format divides it at its first p all the same.
Converted<double> ConvertNumberToken(std::string_view token) {
  const GrammarReading read = ReadByGrammar(token);
  if (read.whole) return read.token.Convert();
  const std::size_t p = token.find('p');
  if (p == std::string_view::npos || token.find_first_of("xX") != std::string_view::npos)
    return ConvertNumber(token);
  return DividedNumber(ConvertNumber(token.substr(0, p)), ConvertInteger(token.substr(p + 1)));
}

}  // namespace norvale
