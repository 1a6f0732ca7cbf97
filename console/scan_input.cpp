/*
 * Reads a word and then a number through one CharReader, which carries the position from the first
 * operand to the second. Before each, blanks are skipped and one character is read and put back,
 * to tell a missing operand from a present one. Each store follows its failure checks, so the
 * count returned matches what was written.
 */
#include "console/scan_input.h"

#include "console/reading/char_reader.h"
#include "console/reading/read_operands.h"
#include "console/streams/standard_streams.h"

namespace norvale {
namespace {

// After blanks: whether an operand begins, or the input ended or failed first.
bool OperandAhead(CharReader& reader) {
  SkipBlanks(reader);
  if (reader.ReadChar().kind != CharRead::Kind::character) return false;
  reader.UnreadChar();
  return true;
}

ScanFailure NoOperandFailure(const CharReader& reader) {
  return reader.Failed() ? ScanFailure::read : ScanFailure::end_of_input;
}

}  // namespace

ScanOutcome ScanInput(Word& tfunction, double& x, ByteSource& source, std::int64_t char_limit) {
  CharReader reader(source, char_limit);

  if (!OperandAhead(reader)) return {0, NoOperandFailure(reader)};
  const Word word = ReadWord(reader);
  if (reader.Failed()) return {0, ScanFailure::read};
  tfunction = word;

  if (!OperandAhead(reader)) return {1, NoOperandFailure(reader)};
  const NumberToken token = ReadNumberToken(reader);
  // Tested before Convert: a read error inside 125 could leave the token 12, which is well formed
  // but the wrong number.
  if (reader.Failed()) return {1, ScanFailure::read};
  const Converted<double> number = token.Convert();
  if (number.failure == ConversionFailure::syntax) return {1, ScanFailure::syntax};
  if (number.failure == ConversionFailure::range) return {1, ScanFailure::range};
  x = number.value;
  return {2, ScanFailure::none};
}

// A source the heap cannot hold is an input that cannot be read.
ScanOutcome ScanInput(Word& tfunction, double& x) {
  const HeapPtr<ByteSource> input = OpenStandardInput();
  if (!input) return {0, ScanFailure::read};
  return ScanInput(tfunction, x, *input);
}

}  // namespace norvale
