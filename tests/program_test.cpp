// Whole runs of the built program, with standard input and output set up as a
// user's shell or pipeline would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include "read_all.h"

namespace {

using norvale::testing::ReadAll;

enum class Input { file, pipe, closed, directory };
enum class Output { pipe, closed, no_reader, full };

struct ProgramRun {
  std::string output;
  std::string unread;  // what stays in standard input afterwards
  int status;          // the wait status
};

int OpenInput(Input kind, const std::string& bytes) {
  if (kind == Input::directory) return ::open("/", O_RDONLY | O_DIRECTORY);
  if (kind == Input::file) {
    const int fd = ::memfd_create("input", 0);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
    ::lseek(fd, 0, SEEK_SET);
    return fd;
  }
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  if (::write(fds[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
  ::close(fds[1]);
  return fds[0];
}

// Starts the program with the given standard input and output; -1 closes one.
pid_t Start(int input, int output) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGPIPE, SIG_DFL);  // the program must look after that itself
    if (input >= 0)
      ::dup2(input, STDIN_FILENO);
    else
      ::close(STDIN_FILENO);
    if (output >= 0)
      ::dup2(output, STDOUT_FILENO);
    else
      ::close(STDOUT_FILENO);
    ::execl(NORVALE_BINARY, NORVALE_BINARY, "--ignored", "argument", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

ProgramRun RunNorvale(const std::string& input, Input input_kind = Input::file,
                      Output output_kind = Output::pipe) {
  const int in = input_kind == Input::closed ? -1 : OpenInput(input_kind, input);
  int out[2] = {-1, -1};
  if (output_kind == Output::pipe || output_kind == Output::no_reader) {
    if (::pipe(out) != 0) return {};
  }
  if (output_kind == Output::no_reader) ::close(out[0]);
  if (output_kind == Output::full) out[1] = ::open("/dev/full", O_WRONLY);

  const pid_t pid = Start(in, out[1]);
  if (out[1] >= 0) ::close(out[1]);
  ProgramRun run{};
  if (output_kind == Output::pipe) {
    run.output = ReadAll(out[0]);
    ::close(out[0]);
  }
  ::waitpid(pid, &run.status, 0);
  if (in >= 0) {
    if (input_kind == Input::file || input_kind == Input::pipe) run.unread = ReadAll(in);
    ::close(in);
  }
  return run;
}

bool ExitedWithZero(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

const std::string kGreeting =
    "Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n"
    "Select a function, press space and enter an angle degree: \n";
const std::string kClosing = "Your calculation is completed. Thanks for using my services! Zelvaro\n";
const std::string kUnrecognised =
    kGreeting +
    "No proper function is selected. Please start again and choose from cos, sin, tng or ctng.\n" + kClosing;

TEST(Program, AnswersCos60) {
  const ProgramRun run = RunNorvale("cos 60\n");
  EXPECT_EQ(run.output, kGreeting +
                            "The angle degree to which you want to obtain cosinus is: 60\n"
                            "The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n"
                            "The cos value is:\n"
                            "0.5000000000000001\n" +
                            kClosing);
  EXPECT_TRUE(ExitedWithZero(run.status));
}

TEST(Program, AnswersCtng20) {
  EXPECT_EQ(RunNorvale("ctng 20").output,
            kGreeting +
                "The angle degree to which you want to obtain cotangens is: 20\n"
                "The angle radian to which you want to obtain cotangens is: "
                "0.3490658503988659\n"
                "The ctng value is:\n"
                "2.7474774194546225\n" +
                kClosing);
}

TEST(Program, RunsTheCalculationOnZeroWhenNoNumberFollows) {
  for (const char* input : {"sin", "sin\n", "sin abc"}) {
    EXPECT_EQ(RunNorvale(input).output, kGreeting +
                                            "The angle degree to which you want to obtain sinus is: 0\n"
                                            "The angle radian to which you want to obtain sinus is: 0\n"
                                            "The sin value is:\n"
                                            "0\n" +
                                            kClosing)
        << input;
  }
}

TEST(Program, ShowsTheTangentJustBelowAPoleInExponentForm) {
  EXPECT_EQ(RunNorvale("tng 90").output, kGreeting +
                                             "The angle degree to which you want to obtain tangens is: 90\n"
                                             "The angle radian to which you want to obtain tangens is: "
                                             "1.5707963267948966\n"
                                             "The tng value is:\n"
                                             "1.633123935319537e+16\n" +
                                             kClosing);
}

TEST(Program, ShowsInfinityAndNaN) {
  EXPECT_EQ(RunNorvale("tng -inf").output,
            kGreeting +
                "The angle degree to which you want to obtain tangens is: -Inf\n"
                "The angle radian to which you want to obtain tangens is: -Inf\n"
                "The tng value is:\n"
                "NaN\n" +
                kClosing);
}

TEST(Program, AnswersAnyOtherWordWithTheMessage) {
  for (const char* input : {"tan 45", "COS 60", "cos60", "cosine 60", "", " \n\n", "\240cos 60"}) {
    const ProgramRun run = RunNorvale(input);
    EXPECT_EQ(run.output, kUnrecognised) << input;
    EXPECT_TRUE(ExitedWithZero(run.status)) << input;
  }
}

TEST(Program, ReadsOnlyOneQuestionAndLeavesTheRestUnread) {
  for (const Input kind : {Input::file, Input::pipe}) {
    const ProgramRun first = RunNorvale("cos 60 sin 30", kind);
    EXPECT_EQ(first.output, RunNorvale("cos 60").output);
    EXPECT_EQ(first.unread, "sin 30");
    EXPECT_EQ(RunNorvale("cos 60 tng 45\n", kind).unread, "tng 45\n");
    EXPECT_EQ(RunNorvale("cos\r\n60\r\n", kind).unread, "\n");
    EXPECT_EQ(RunNorvale("cos infinity", kind).unread, "inity");
  }
}

TEST(Program, ExitsWithZeroWhenStandardOutputFails) {
  for (const Output kind : {Output::closed, Output::no_reader, Output::full}) {
    const ProgramRun run = RunNorvale("cos 60\n", Input::file, kind);
    EXPECT_TRUE(ExitedWithZero(run.status)) << static_cast<int>(kind);
    EXPECT_EQ(run.unread, "");  // the run went on through the reading
  }
}

TEST(Program, TreatsAnUnreadableStandardInputAsNoWord) {
  for (const Input kind : {Input::closed, Input::directory}) {
    const ProgramRun run = RunNorvale("", kind);
    EXPECT_EQ(run.output, kUnrecognised);
    EXPECT_TRUE(ExitedWithZero(run.status));
  }
}

// The greeting and the prompt must be out while the program waits for input.
TEST(Program, PromptsBeforeWaitingForInput) {
  int in[2];
  int out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::pipe(out), 0);
  const pid_t pid = Start(in[0], out[1]);
  ::close(in[0]);
  ::close(out[1]);

  std::string seen;
  pollfd ready{out[0], POLLIN, 0};
  while (seen.size() < kGreeting.size() && ::poll(&ready, 1, 10000) == 1) {
    char buffer[256];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(seen, kGreeting);

  ASSERT_EQ(::write(in[1], "sin 30\n", 7), 7);
  ::close(in[1]);
  seen += ReadAll(out[0]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(seen, kGreeting +
                      "The angle degree to which you want to obtain sinus is: 30\n"
                      "The angle radian to which you want to obtain sinus is: 0.5235987755982988\n"
                      "The sin value is:\n"
                      "0.49999999999999994\n" +
                      kClosing);
  EXPECT_TRUE(ExitedWithZero(status));
}

}  // namespace
