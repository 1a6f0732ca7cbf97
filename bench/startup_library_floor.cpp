// The floor for one question under the rule that the exact cores come from
// libraries: the static C program of startup_baseline.c, with the number read
// by std::from_chars, the cosine taken by MPFR and the value written by
// std::to_chars, as norvale does. What it costs beyond the C program is
// what those libraries bring; what norvale costs beyond it is norvale's own.
#include <mpfr.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>
#include <cstring>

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
#ifdef SIGPIPE  // Windows has none
  if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR) return 1;
#endif
  Put("Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n");
  Put("Select a function, press space and enter an angle degree: \n");
  std::array<char, 7> input{};
  std::size_t count = 0;
  while (count < input.size() && read(0, &input[count], 1) == 1) ++count;
  double degrees = 60;
  if (count > 4) std::from_chars(input.data() + 4, input.data() + count, degrees);
  Put("The angle degree to which you want to obtain cosinus is: 60\n");
  Put("The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n");
  Put("The cos value is:\n");
  std::array<char, 32> value{};
  char* end =
      std::to_chars(value.data(), value.data() + value.size() - 1, Cosine(degrees * 0.017453292519943295))
          .ptr;
  *end++ = '\n';
  Put(value.data(), static_cast<std::size_t>(end - value.data()));
  Put("Your calculation is completed. Thanks for using my services! Zelvaro\n");
  return 0;
}
