#include "console/scan_input.h"

#include "console/numbers/convert_number_token.h"
#include "console/reading/char_reader.h"
#include "console/reading/read_operands.h"
#include "console/streams/standard_streams.h"

namespace norvale {
namespace {

// After blanks: whether an operand begins, or the input ended or failed first.
bool OperandAhead(CharReader& reader) {
  SkipBlanks(reader);
  if (ReadChar(reader).kind != CharRead::Kind::character) return false;
  UnreadChar(reader);
  return true;
}

ScanFailure NoOperandFailure(const CharReader& reader) {
  return reader.failed ? ScanFailure::read : ScanFailure::end_of_input;
}

}  // namespace

ScanOutcome ScanInput(std::string& tfunction, double& x, ByteSource& source) {
  CharReader reader(source);

  if (!OperandAhead(reader)) return {0, NoOperandFailure(reader)};
  std::string word = ReadWord(reader);
  if (reader.failed) return {0, ScanFailure::read};
  tfunction = std::move(word);

  if (!OperandAhead(reader)) return {1, NoOperandFailure(reader)};
  const NumberToken token = ReadNumberToken(reader);
  if (reader.failed) return {1, ScanFailure::read};
  const Converted<double> number = token.Convert();
  if (number.failure == ConversionFailure::syntax) return {1, ScanFailure::syntax};
  if (number.failure == ConversionFailure::range) return {1, ScanFailure::range};
  x = number.value;
  return {2, ScanFailure::none};
}

ScanOutcome ScanInput(std::string& tfunction, double& x) {
  return ScanInput(tfunction, x, *OpenStandardInput());
}

}  // namespace norvale
