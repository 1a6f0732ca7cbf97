#include "console/reading/read_operands.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "console/reading/ascii_set.h"
#include "console/text/blank_set.h"
#include "console/text/runs/digit_runs.h"
#include "console/text/utf8.h"

namespace norvale {
namespace {

// The word as far as it is kept: whole characters within kWordKept bytes.
class KeptWord {
 public:
  void Add(char32_t c) {
    if (!cut_) cut_ = !text_.Append(EncodeUtf8(c).View());
  }
  [[nodiscard]] bool Cut() const { return cut_; }
  [[nodiscard]] const Word& Text() const { return text_; }

 private:
  Word text_;
  bool cut_ = false;
};

// Takes the next character if it is one of set; any other character goes
// back to the reader.
std::optional<char> Accept(CharReader& reader, const AsciiSet& set) {
  const CharRead read = reader.ReadChar();
  if (read.kind != CharRead::Kind::character) return std::nullopt;
  if (set.Has(read.character)) return static_cast<char>(read.character);
  reader.UnreadChar();
  return std::nullopt;
}

// Accepts digits until one does not fit, handing them over in runs with
// what each holds.
template <typename Take>
void AcceptDigits(CharReader& reader, const AsciiSet& digits, Take take) {
  for (;;) {
    const DigitRun run = reader.ReadDigitRun(digits);
    if (!run.text.empty()) take(run.text, run.facts);
    const std::optional<char> c = Accept(reader, digits);
    if (!c) return;
    const DigitRun one = ScanDigitRun({&*c, 1}, digits.Ranges());
    take(one.text, one.facts);
  }
}

// The letters of a word, one set each, as far as they match; true when all did.
bool AcceptLetters(CharReader& reader, std::span<const AsciiSet> letters, NumberToken& token) {
  for (const AsciiSet& set : letters) {
    const std::optional<char> c = Accept(reader, set);
    if (!c) return false;
    token.AddLetter(*c);
  }
  return true;
}

constexpr std::array kNan = {AsciiSet("nN"), AsciiSet("aA"), AsciiSet("nN")};
constexpr std::array kInf = {AsciiSet("iI"), AsciiSet("nN"), AsciiSet("fF")};
constexpr AsciiSet kSign("+-");
constexpr AsciiSet kZero("0");
constexpr AsciiSet kHexMark("xX");
constexpr AsciiSet kDecimalDigits("0123456789_");
constexpr AsciiSet kHexDigits("0123456789aAbBcCdDeEfF_");
constexpr AsciiSet kPoint(".");
constexpr AsciiSet kDecimalExponent("eEpP");
constexpr AsciiSet kHexExponent("pP");

}  // namespace

void SkipBlanks(CharReader& reader) {
  for (;;) {
    reader.SkipBlankRun();
    const CharRead read = reader.ReadChar();
    if (read.kind != CharRead::Kind::character) return;
    if (!IsBlank(read.character)) {
      reader.UnreadChar();
      return;
    }
  }
}

// The kept part goes one character at a time; the rest of a long word is
// only skipped, in runs.
Word ReadWord(CharReader& reader) {
  KeptWord word;
  for (;;) {
    if (word.Cut()) reader.SkipNonBlankRun();
    const CharRead read = reader.ReadChar();
    if (read.kind != CharRead::Kind::character) return word.Text();
    if (IsBlank(read.character)) {
      reader.UnreadChar();
      return word.Text();
    }
    word.Add(read.character);
  }
}

// The grammar of a token, decided here once: the token is told what each
// character is.
NumberToken ReadNumberToken(CharReader& reader) {
  NumberToken token;
  // nan is tried before the sign, so a signed nan is never read as one.
  if (AcceptLetters(reader, kNan, token)) return token;
  if (const std::optional<char> sign = Accept(reader, kSign)) token.AddSign(*sign);
  if (AcceptLetters(reader, kInf, token)) return token;
  if (Accept(reader, kZero)) {
    if (Accept(reader, kHexMark)) {
      token.AddHexPrefix();
    } else {
      const DigitRun zero = ScanDigitRun("0", kDecimalDigits.Ranges());
      token.AddMantissaDigits(zero.text, zero.facts);
    }
  }
  const AsciiSet& digits = token.Hex() ? kHexDigits : kDecimalDigits;
  const auto mantissa = [&](std::string_view run, const DigitRunFacts& facts) {
    token.AddMantissaDigits(run, facts);
  };
  AcceptDigits(reader, digits, mantissa);
  if (Accept(reader, kPoint)) {
    token.AddPoint();
    AcceptDigits(reader, digits, mantissa);
  }
  if (const std::optional<char> letter = Accept(reader, token.Hex() ? kHexExponent : kDecimalExponent)) {
    token.AddExponentLetter(*letter);
    if (const std::optional<char> sign = Accept(reader, kSign)) token.AddExponentSign(*sign);
    AcceptDigits(reader, kDecimalDigits, [&](std::string_view run, const DigitRunFacts& facts) {
      token.AddExponentDigits(run, facts);
    });
  }
  return token;
}

}  // namespace norvale
