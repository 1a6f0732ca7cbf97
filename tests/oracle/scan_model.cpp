#include "tests/oracle/scan_model.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "tests/oracle/conversion_oracle.h"

namespace norvale::oracle {
namespace {

struct End {};
struct Error {};
using Character = std::variant<char32_t, End, Error>;

// The bytes of the sequence that a lead byte of 0x80 or more starts, 0 for none.
int SequenceLength(int lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether byte fits as the continuation byte at index (from 1) behind lead.
// The second byte's range keeps out overlong forms, surrogates and code
// points above U+10FFFF.
bool FitsAt(int lead, int index, int byte) {
  if (index > 1) return byte >= 0x80 && byte <= 0xBF;
  const int low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const int high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  return byte >= low && byte <= high;
}

// Characters decoded from a stream known in advance. The position is the next
// byte to decode; bytes before `taken` were already taken from the stream.
class Model {
 public:
  Model(std::string_view stream, std::optional<std::size_t> error_at, std::int64_t char_limit)
      : stream_(stream), error_at_(error_at), char_limit_(char_limit) {}

  Character Read() {
    if (count_ >= char_limit_) return End{};
    if (pushed_back_) {
      pushed_back_ = false;
      ++count_;
      return last_;
    }
    const Character next = Decode();
    if (const char32_t* c = std::get_if<char32_t>(&next)) {
      last_ = *c;
      ++count_;
    }
    return next;
  }
  void Unread() {
    pushed_back_ = true;
    --count_;
  }
  [[nodiscard]] std::size_t taken() const { return taken_; }

 private:
  // A byte, or -1 at the end, or -2 on an error.
  int Byte(std::size_t index) {
    if (index < taken_) return static_cast<unsigned char>(stream_[index]);
    if (ended_) return -1;
    if (error_at_ == index) return -2;
    if (index == stream_.size()) {
      ended_ = true;
      return -1;
    }
    ++taken_;
    return static_cast<unsigned char>(stream_[index]);
  }

  // One U+FFFD for the first byte of a malformed sequence; the bytes after
  // it are decoded again from the next position.
  Character Decode() {
    const int lead = Byte(position_);
    if (lead == -1) return End{};
    if (lead == -2) return Error{};
    ++position_;
    if (lead < 0x80) return static_cast<char32_t>(lead);
    const int length = SequenceLength(lead);
    if (length == 0) return kReplacement;
    auto code = static_cast<char32_t>(lead & (0xFF >> (length + 1)));
    for (int i = 1; i < length; ++i) {
      const int next = Byte(position_ - 1 + static_cast<std::size_t>(i));
      if (next == -2) return Error{};
      if (!FitsAt(lead, i, next)) return kReplacement;  // the end of the stream included
      code = code << 6 | static_cast<char32_t>(next & 0x3F);
    }
    position_ += static_cast<std::size_t>(length - 1);
    return code;
  }

  static constexpr char32_t kReplacement = 0xFFFD;
  std::string_view stream_;
  std::optional<std::size_t> error_at_;
  std::int64_t char_limit_;
  std::int64_t count_ = 0;  // characters delivered less those put back
  std::size_t position_ = 0;
  std::size_t taken_ = 0;
  bool ended_ = false;
  bool pushed_back_ = false;
  char32_t last_ = 0;
};

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  static constexpr std::array<unsigned char, 5> kLeads = {0, 0, 0xC0, 0xE0, 0xF0};
  const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  text += static_cast<char>(kLeads[length] | c >> (6 * (length - 1)));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
    text += static_cast<char>(0x80 | (c >> shift & 0x3F));
}

// Skips blanks; then whether a non-blank follows (put back), the end, or an error.
Character SkipToOperand(Model& model) {
  for (;;) {
    const Character c = model.Read();
    if (const char32_t* code = std::get_if<char32_t>(&c); code != nullptr && IsWhiteSpace(*code)) continue;
    if (std::holds_alternative<char32_t>(c)) model.Unread();
    return c;
  }
}

// The greedy token: each step takes one character from its set or puts it back.
class TokenReader {
 public:
  explicit TokenReader(Model& model) : model_(model) {}

  bool Accept(std::string_view set) {
    if (failed_) return false;
    const Character c = model_.Read();
    if (std::holds_alternative<Error>(c)) failed_ = true;
    const char32_t* code = std::get_if<char32_t>(&c);
    if (code == nullptr) return false;
    if (*code < 0x80 && set.find(static_cast<char>(*code)) != std::string_view::npos) {
      token_ += static_cast<char>(*code);
      return true;
    }
    model_.Unread();
    return false;
  }
  void AcceptAll(std::string_view set) {
    while (Accept(set)) {
    }
  }
  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] const std::string& token() const { return token_; }

 private:
  Model& model_;
  std::string token_;
  bool failed_ = false;
};

std::optional<std::string> ReadToken(Model& model) {
  TokenReader reader(model);
  const bool nan = reader.Accept("nN") && reader.Accept("aA") && reader.Accept("nN");
  if (!nan && !reader.failed()) {
    reader.Accept("+-");
    const bool inf = reader.Accept("iI") && reader.Accept("nN") && reader.Accept("fF");
    if (!inf && !reader.failed()) {
      const bool hex = reader.Accept("0") && reader.Accept("xX");
      const std::string_view digits = hex ? "0123456789aAbBcCdDeEfF_" : "0123456789_";
      reader.AcceptAll(digits);
      if (reader.Accept(".")) reader.AcceptAll(digits);
      if (reader.Accept(hex ? "pP" : "eEpP")) {
        reader.Accept("+-");
        reader.AcceptAll("0123456789_");
      }
    }
  }
  if (reader.failed()) return std::nullopt;
  return reader.token();
}

ScanPrediction Finish(ScanPrediction prediction, const Model& model) {
  prediction.taken = model.taken();
  return prediction;
}

}  // namespace

ScanPrediction PredictScan(std::string_view stream, std::optional<std::size_t> error_at,
                           std::int64_t char_limit) {
  Model model(stream, error_at, char_limit);
  ScanPrediction prediction;

  Character first = SkipToOperand(model);
  if (std::holds_alternative<End>(first)) return Finish({"", {}, 0, ScanFailure::end_of_input}, model);
  if (std::holds_alternative<Error>(first)) return Finish({"", {}, 0, ScanFailure::read}, model);
  std::string word;
  for (;;) {
    const Character c = model.Read();
    if (std::holds_alternative<Error>(c)) return Finish({"", {}, 0, ScanFailure::read}, model);
    if (std::holds_alternative<End>(c)) break;
    const char32_t code = std::get<char32_t>(c);
    if (IsWhiteSpace(code)) {
      model.Unread();
      break;
    }
    AppendUtf8(word, code);
  }

  const Character second = SkipToOperand(model);
  if (std::holds_alternative<End>(second)) return Finish({word, {}, 1, ScanFailure::end_of_input}, model);
  if (std::holds_alternative<Error>(second)) return Finish({word, {}, 1, ScanFailure::read}, model);
  const std::optional<std::string> token = ReadToken(model);
  if (!token) return Finish({word, {}, 1, ScanFailure::read}, model);
  const Converted<double> number = ConvertTokenByOracle(*token);
  if (number.failure == ConversionFailure::syntax) return Finish({word, {}, 1, ScanFailure::syntax}, model);
  if (number.failure == ConversionFailure::range) return Finish({word, {}, 1, ScanFailure::range}, model);
  return Finish({word, number.value, 2, ScanFailure::none}, model);
}

}  // namespace norvale::oracle
