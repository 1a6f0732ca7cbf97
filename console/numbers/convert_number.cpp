/*
 * Reads a number in one pass and checks each character twice: NoteWritten follows the text as
 * written for the underscore rule, while TakeCharacter steps a state machine that never sees
 * underscores and gathers digits and exponent. Once the first nine characters are stored for the
 * special words, TakeDigitRun does both jobs for a run of digits at a time. All state lives in the
 * object, so a piece may end at any character, and Finish alone decides between a value and a
 * failure.
 */
#include "console/numbers/convert_number.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "console/numbers/nearest_double.h"
#include "console/reading/ascii_runs.h"

namespace norvale {
namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDigit(char c, bool hex) {
  return IsDecimalDigit(c) || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The sizes must agree first: std::equal reads as many characters from b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<double> SpecialWord(std::string_view text) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Word {
    std::string_view text;
    double value;
  };
  // No sign before nan: +nan and -nan are malformed numbers.
  constexpr Word kWords[] = {
      {"inf", inf},
      {"infinity", inf},
      {"+inf", inf},
      {"+infinity", inf},
      {"-inf", -inf},
      {"-infinity", -inf},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Word& word : kWords) {
    if (EqualsIgnoringAsciiCase(text, word.text)) return word.value;
  }
  return std::nullopt;
}

}  // namespace

Converted<double> ConvertNumber(std::string_view text) {
  NumberConversion conversion;
  conversion.Take(text);
  return conversion.Finish();
}

void NumberConversion::Take(std::string_view piece) { TakeSome(piece, false); }

std::size_t NumberConversion::TakeUntilMark(std::string_view piece) { return TakeSome(piece, true); }

std::size_t NumberConversion::TakeSome(std::string_view piece, bool stop_at_marks) {
  std::size_t taken = 0;
  while (taken < piece.size()) {
    // Past the first characters, runs of digits need neither the sign, the
    // prefix nor the special words; no mark is a digit.
    if (length_ >= start_.size() && (part_ == Part::mantissa || part_ == Part::exponent_digits)) {
      const std::size_t run = TakeDigitRun(piece.substr(taken));
      length_ += run;
      taken += run;
      // A run of 0 means that neither a digit nor an underscore comes next; the single step below
      // must take that character, or the loop would not advance.
      if (run > 0) continue;
    }
    const char c = piece[taken];
    // The mark itself is not taken, so the count returned is its index: 3 for 1.5p3.
    if (stop_at_marks && (c == 'p' || c == 'x' || c == 'X')) break;
    NoteWritten(c);
    if (c != '_') TakeCharacter(c);
    ++taken;
  }
  return taken;
}

void NumberConversion::NoteWritten(char c) {
  if (length_ < start_.size()) start_[length_] = c;
  ++length_;
  if (length_ == 1 && (c == '+' || c == '-')) {
    signed_ = true;
    return;
  }
  // In -0x1 the x is the third character, so its position is 3 - 2 = 1, the same as in 0x1 without
  // a sign.
  const std::uint64_t position = length_ - (signed_ ? 2 : 1);  // behind the sign
  if (position == 0) first_ = c;
  if (position == 1 && first_ == '0' && (c == 'x' || c == 'X')) written_hex_ = true;
  if (c == '_') {
    TakeUnderscore();
    return;
  }
  // The x of the prefix counts as a digit, so 0x_1 keeps the rule; the e of 1e_5 does not, so that
  // underscore is misplaced.
  const bool digit = (written_hex_ && position < 2) || IsDigit(c, written_hex_);
  if (open_underscore_ && !digit) underscore_misplaced_ = true;
  open_underscore_ = false;
  after_digit_ = digit;
}

void NumberConversion::TakeUnderscore() {
  // The second of two underscores in a row also fails here, because the first one cleared
  // after_digit_.
  if (!after_digit_) underscore_misplaced_ = true;
  open_underscore_ = true;
  after_digit_ = false;
}

void NumberConversion::TakeCharacter(char c) {
  switch (part_) {
    case Part::sign:
      part_ = Part::first;
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        return;
      }
      // No sign came: the same character is taken again as Part::first, so the recursion goes one
      // level deep.
      TakeCharacter(c);
      return;
    case Part::first:
      part_ = c == '0' ? Part::hex_mark : Part::mantissa;
      TakeMantissa(c);
      return;
    case Part::hex_mark:
      part_ = Part::mantissa;
      if (c == 'x' || c == 'X') {
        hex_ = true;
        mantissa_digit_ = false;  // the 0 belonged to the prefix
        return;
      }
      TakeMantissa(c);
      return;
    case Part::mantissa:
      TakeMantissa(c);
      return;
    case Part::exponent_sign:
    case Part::exponent_digit:
    case Part::exponent_digits:
      TakeExponent(c);
      return;
    case Part::malformed:
      return;
  }
}

void NumberConversion::TakeMantissa(char c) {
  // Digits are tested before the exponent letter because e is a digit in hexadecimal: 0x1e holds
  // two digits, while 1e opens an exponent.
  if (IsDigit(c, hex_)) {
    mantissa_digit_ = true;
    digits_.AddDigits({&c, 1});
  } else if (c == '.' && !digits_.HasPoint()) {
    // A second point fails the test above and ends as malformed, as does an exponent letter with
    // no digit before it, as in .e5 or 0xp1.
    digits_.AddPoint();
  } else if (mantissa_digit_ && (hex_ ? c == 'p' || c == 'P' : c == 'e' || c == 'E')) {
    part_ = Part::exponent_sign;
  } else {
    part_ = Part::malformed;
  }
}

// Exponent digits count only while the running value is below 10000, so
// 1e123456 is read as 1e12345; that is far beyond the range of doubles
// either way.
void NumberConversion::TakeExponent(char c) {
  if (part_ == Part::exponent_sign && (c == '+' || c == '-')) {
    exponent_negative_ = c == '-';
    part_ = Part::exponent_digit;
    return;
  }
  if (!IsDecimalDigit(c)) {
    part_ = Part::malformed;
    return;
  }
  part_ = Part::exponent_digits;
  AddExponentDigit(c);
}

void NumberConversion::AddExponentDigit(char c) {
  // The largest value that still grows is 9999, so exponent_ stays at or below 99999 however many
  // digits come.
  if (exponent_ < 10000) exponent_ = 10 * exponent_ + (c - '0');
}

// Digits a run at a time, underscores one by one; the first other character
// ends the run. The exponent's digits are decimal, also in hexadecimal.
std::size_t NumberConversion::TakeDigitRun(std::string_view piece) {
  const bool hex_digits = hex_ && part_ == Part::mantissa;
  std::size_t taken = 0;
  while (taken < piece.size()) {
    const std::string_view rest = piece.substr(taken);
    const std::size_t digits = hex_digits ? CountHexDigits(rest) : CountDecimalDigits(rest);
    if (digits > 0) {
      TakeDigits(rest.substr(0, digits));
      taken += digits;
    } else if (rest.front() == '_') {
      TakeUnderscore();
      ++taken;
    } else {
      break;
    }
  }
  return taken;
}

void NumberConversion::TakeDigits(std::string_view digits) {
  // Leaves the same underscore state as NoteWritten would after the last digit of the run.
  open_underscore_ = false;
  after_digit_ = true;
  if (part_ == Part::mantissa) {
    mantissa_digit_ = true;
    digits_.AddDigits(digits);
    return;
  }
  for (const char c : digits) AddExponentDigit(c);
}

Converted<double> NumberConversion::Finish() const {
  // The state machine reads 1__0 as 10, so a broken underscore rule has to be caught here. An
  // underscore still open at the end of the text, as in 1_, fails too.
  if (underscore_misplaced_ || open_underscore_) return {0, ConversionFailure::syntax};
  // A longer text must not be compared: start_ holds only its front, and +infinityx would pass for
  // +infinity.
  if (length_ <= start_.size()) {
    if (const std::optional<double> special = SpecialWord({start_.data(), length_})) return {*special};
  }
  // A hexadecimal text needs exponent digits. A decimal one may stop in the mantissa once it has a
  // digit, and a lone 0 stops in hex_mark; an empty text, a single point and 1e are all
  // incomplete.
  const bool complete = hex_ ? part_ == Part::exponent_digits
                             : part_ == Part::exponent_digits ||
                                   (mantissa_digit_ && (part_ == Part::mantissa || part_ == Part::hex_mark));
  if (!complete) return {0, ConversionFailure::syntax};
  return NearestDouble(digits_, hex_, exponent_negative_ ? -exponent_ : exponent_, negative_);
}

}  // namespace norvale
