// The floor for one question under the rule that the exact cores come from
// libraries: the static C program of startup_baseline.c, with the number read
// by fast_float, the cosine taken by MPFR and the value's shortest digits
// found by Dragonbox, as norvale does. What it costs beyond the C program is
// what those libraries bring; what norvale costs beyond it is norvale's own.
#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>
#include <mpfr.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstring>
#ifdef NORVALE_HAVE_SIGPIPE
#include <csignal>
#endif

namespace {

void Put(const char* line, std::size_t size) {
  if (write(1, line, size) < 0) return;  // as the C program, which goes on
}
void Put(const char* line) { Put(line, std::strlen(line)); }

double Cosine(double radians) {
  std::array<mp_limb_t, 2> limbs{};
  mpfr_t value;
  mpfr_custom_init(limbs.data(), 53);
  mpfr_custom_init_set(value, MPFR_ZERO_KIND, 0, 53, limbs.data());
  mpfr_set_d(value, radians, MPFR_RNDN);
  mpfr_cos(value, value, MPFR_RNDN);
  return mpfr_get_d(value, MPFR_RNDN);
}

}  // namespace

int main() {
#ifdef NORVALE_HAVE_SIGPIPE  // as the program: Windows and WASI have none
  if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR) return 1;
#endif
  Put("Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n");
  Put("Select a function, press space and enter an angle degree: \n");
  std::array<char, 7> input{};
  std::size_t count = 0;
  while (count < input.size() && read(0, &input[count], 1) == 1) ++count;
  double degrees = 60;
  if (count > 4) fast_float::from_chars(input.data() + 4, input.data() + count, degrees);
  Put("The angle degree to which you want to obtain cosinus is: 60\n");
  Put("The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n");
  Put("The cos value is:\n");
  // The digits and the exponent, laid out plainly as norvale lays out a
  // cosine (the floor asks no other kind of value).
  const auto decimal = jkj::dragonbox::to_decimal(Cosine(degrees * 0.017453292519943295));
  std::array<char, 20> digits{};
  const char* digits_end =
      std::to_chars(digits.data(), digits.data() + digits.size(), decimal.significand).ptr;
  const auto digit_count = static_cast<int>(digits_end - digits.data());
  const int point = digit_count + decimal.exponent;  // digits in front of the point
  std::array<char, 48> line{};
  std::size_t size = 0;
  if (decimal.is_negative) line[size++] = '-';
  if (point <= 0) {
    line[size++] = '0';
    line[size++] = '.';
    for (int i = point; i < 0; ++i) line[size++] = '0';
  }
  for (int i = 0; i < digit_count; ++i) {
    if (i == point && point > 0) line[size++] = '.';
    line[size++] = digits[static_cast<std::size_t>(i)];
  }
  for (int i = digit_count; i < point; ++i) line[size++] = '0';
  line[size++] = '\n';
  Put(line.data(), size);
  Put("Your calculation is completed. Thanks for using my services! Zelvaro\n");
  return 0;
}
