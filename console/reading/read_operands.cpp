#include "console/reading/read_operands.h"

#include <string_view>

#include "console/reading/ascii_set.h"
#include "console/reading/encode_utf8.h"
#include "console/reading/is_blank.h"

namespace norvale {
namespace {

constexpr AsciiSet kAsciiBlanks("\t\n\v\f\r ");
constexpr AsciiSet kAsciiNonBlanks = AsciiSet::AllBut("\t\n\v\f\r ");

// The word as far as it is kept: whole characters within kWordKept bytes.
class KeptWord {
 public:
  // ASCII characters, one byte each.
  void AddAscii(std::string_view run) {
    const std::size_t fits = cut_ ? 0 : std::min(run.size(), kWordKept - text_.size());
    text_.append(run.substr(0, fits));
    cut_ = cut_ || fits < run.size();
  }
  void Add(char32_t c) {
    const std::string bytes = EncodeUtf8(c);
    cut_ = cut_ || text_.size() + bytes.size() > kWordKept;
    if (!cut_) text_ += bytes;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool cut_ = false;
};

// Takes the next character into token if it is one of set; any other
// character goes back to the reader.
bool AcceptFrom(CharReader& reader, const AsciiSet& set, NumberToken& token) {
  const CharRead read = ReadChar(reader);
  if (read.kind != CharRead::Kind::character) return false;
  if (set.Has(read.character)) {
    const char c = static_cast<char>(read.character);
    token.Append({&c, 1});
    return true;
  }
  UnreadChar(reader);
  return false;
}

}  // namespace

void SkipBlanks(CharReader& reader) {
  for (;;) {
    ReadAsciiRun(reader, kAsciiBlanks);
    const CharRead read = ReadChar(reader);
    if (read.kind != CharRead::Kind::character) return;
    if (!IsBlank(read.character)) {
      UnreadChar(reader);
      return;
    }
  }
}

std::string ReadWord(CharReader& reader) {
  SkipBlanks(reader);
  KeptWord word;
  for (;;) {
    word.AddAscii(ReadAsciiRun(reader, kAsciiNonBlanks));
    const CharRead read = ReadChar(reader);
    if (read.kind != CharRead::Kind::character) return word.Take();
    if (IsBlank(read.character)) {
      UnreadChar(reader);
      return word.Take();
    }
    word.Add(read.character);
  }
}

NumberToken ReadNumberToken(CharReader& reader) {
  static constexpr AsciiSet kN("nN"), kA("aA"), kI("iI"), kF("fF"), kSign("+-"), kZero("0"), kHexMark("xX"),
      kHexDigits("0123456789aAbBcCdDeEfF_"), kDecimalDigits("0123456789_"), kPoint("."), kHexExponent("pP"),
      kDecimalExponent("eEpP");
  NumberToken token;
  const auto accept = [&](const AsciiSet& set) { return AcceptFrom(reader, set, token); };
  const auto accept_all = [&](const AsciiSet& set) {
    do {
      token.Append(ReadAsciiRun(reader, set));
    } while (accept(set));
  };

  // nan is tried before the sign, so a signed nan is never read as one.
  if (accept(kN) && accept(kA) && accept(kN)) return token;
  accept(kSign);
  if (accept(kI) && accept(kN) && accept(kF)) return token;
  const bool hex = accept(kZero) && accept(kHexMark);
  const AsciiSet& digits = hex ? kHexDigits : kDecimalDigits;
  accept_all(digits);
  if (accept(kPoint)) accept_all(digits);
  if (accept(hex ? kHexExponent : kDecimalExponent)) {
    accept(kSign);
    accept_all(kDecimalDigits);
  }
  return token;
}

}  // namespace norvale
