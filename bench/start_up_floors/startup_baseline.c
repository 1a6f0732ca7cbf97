/* The floor for one question: a static C program making the system calls
   norvale makes for "cos 60", with its answers written in. */
#ifdef NORVALE_HAVE_SIGPIPE
#include <signal.h>
#endif
#include <string.h>
#include <unistd.h>

static void put(const char* line) { (void)!write(1, line, strlen(line)); }

int main(void) {
#ifdef NORVALE_HAVE_SIGPIPE /* as the program: Windows and WASI have none */
  signal(SIGPIPE, SIG_IGN);
#endif
  put("Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n");
  put("Select a function, press space and enter an angle degree: \n");
  char c;
  for (int i = 0; i < 7; ++i) (void)!read(0, &c, 1);
  put("The angle degree to which you want to obtain cosinus is: 60\n");
  put("The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n");
  put("The cos value is:\n");
  put("0.5000000000000001\n");
  put("Your calculation is completed. Thanks for using my services! Zelvaro\n");
  return 0;
}
