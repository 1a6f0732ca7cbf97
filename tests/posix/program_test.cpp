// Whole runs of the built program, with standard input and output set up as a
// user's shell or pipeline would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <string_view>
#include <thread>

#include "tests/support/dialogue_texts.h"
#include "tests/support/posix/descriptors.h"
#include "tests/support/read_all.h"

namespace {

using norvale::testing::Dialogue;
using norvale::testing::kCos60Lines;
using norvale::testing::kGreeting;
using norvale::testing::kUnrecognisedLine;
using norvale::testing::OpenPipe;
using norvale::testing::ReadAll;

enum class Input { file, pipe, closed, directory };
enum class Output { pipe, closed, no_reader, full, over_size_limit };

struct ProgramRun {
  std::string output;
  std::string unread;  // what stays in standard input afterwards
  int status;          // the wait status
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A pipe is filled by a thread of its own, so that input of any size fits.
int OpenInput(Input kind, const std::string& bytes, std::thread& writer) {
  if (kind == Input::directory) return ::open("/", O_RDONLY | O_DIRECTORY);
  if (kind == Input::file) {
    const int fd = norvale::testing::OpenAnonymousFile();
    if (!WriteAll(fd, bytes)) return -1;
    ::lseek(fd, 0, SEEK_SET);
    return fd;
  }
  std::array<int, 2> fds{};
  if (!OpenPipe(fds)) return -1;  // the program must not hold the writing end
  writer = std::thread([fd = fds[1], &bytes] {
    WriteAll(fd, bytes);
    ::close(fd);
  });
  return fds[0];
}

// Starts the program with the given standard input and output; -1 closes one.
// Over the size limit, no file takes a byte from it.
pid_t Start(int input, int output, bool over_size_limit = false) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (std::signal(SIGPIPE, SIG_DFL) == SIG_ERR) ::_exit(127);  // the program must look after that itself
    if (over_size_limit && !norvale::testing::FileSizeLimitOfZero::Set()) ::_exit(127);
    if (input >= 0)
      ::dup2(input, STDIN_FILENO);
    else
      ::close(STDIN_FILENO);
    if (output >= 0)
      ::dup2(output, STDOUT_FILENO);
    else
      ::close(STDOUT_FILENO);
    if (std::string_view(NORVALE_EMULATOR).empty()) {
      ::execl(NORVALE_BINARY, NORVALE_BINARY, "--ignored", "argument", static_cast<char*>(nullptr));
    } else {
      ::execl(NORVALE_EMULATOR, NORVALE_EMULATOR, NORVALE_BINARY, "--ignored", "argument",
              static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  return pid;
}

ProgramRun RunNorvale(const std::string& input, Input input_kind = Input::file,
                      Output output_kind = Output::pipe) {
  std::thread writer;
  const int in = input_kind == Input::closed ? -1 : OpenInput(input_kind, input, writer);
  std::array<int, 2> out = {-1, -1};
  if (output_kind == Output::pipe || output_kind == Output::no_reader) {
    if (::pipe(out.data()) != 0) return {};
  }
  if (output_kind == Output::no_reader) ::close(out[0]);
  if (output_kind == Output::full) out[1] = ::open("/dev/full", O_WRONLY);
  if (output_kind == Output::over_size_limit) out[1] = norvale::testing::OpenAnonymousFile();

  const pid_t pid = Start(in, out[1], output_kind == Output::over_size_limit);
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
  if (writer.joinable()) writer.join();
  return run;
}

bool ExitedWithZero(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

TEST(Program, AnswersCos60) {
  const ProgramRun run = RunNorvale("cos 60\n");
  EXPECT_EQ(run.output, Dialogue(kCos60Lines));
  EXPECT_TRUE(ExitedWithZero(run.status));
}

TEST(Program, AnswersCtng20) {
  EXPECT_EQ(RunNorvale("ctng 20").output,
            Dialogue("The angle degree to which you want to obtain cotangens is: 20\n"
                     "The angle radian to which you want to obtain cotangens is: "
                     "0.3490658503988659\n"
                     "The ctng value is:\n"
                     "2.7474774194546225\n"));
}

TEST(Program, RunsTheCalculationOnZeroWhenNoNumberFollows) {
  for (const char* input : {"sin", "sin\n", "sin abc"}) {
    EXPECT_EQ(RunNorvale(input).output, Dialogue("The angle degree to which you want to obtain sinus is: 0\n"
                                                 "The angle radian to which you want to obtain sinus is: 0\n"
                                                 "The sin value is:\n"
                                                 "0\n"))
        << input;
  }
}

TEST(Program, ShowsTheTangentJustBelowAPoleInExponentForm) {
  EXPECT_EQ(RunNorvale("tng 90").output,
            Dialogue("The angle degree to which you want to obtain tangens is: 90\n"
                     "The angle radian to which you want to obtain tangens is: "
                     "1.5707963267948966\n"
                     "The tng value is:\n"
                     "1.633123935319537e+16\n"));
}

TEST(Program, ShowsInfinityAndNaN) {
  EXPECT_EQ(RunNorvale("tng -inf").output,
            Dialogue("The angle degree to which you want to obtain tangens is: -Inf\n"
                     "The angle radian to which you want to obtain tangens is: -Inf\n"
                     "The tng value is:\n"
                     "NaN\n"));
}

TEST(Program, AnswersAnyOtherWordWithTheMessage) {
  for (const char* input : {"tan 45", "COS 60", "cos60", "cosine 60", "", " \n\n", "\240cos 60"}) {
    const ProgramRun run = RunNorvale(input);
    EXPECT_EQ(run.output, Dialogue(kUnrecognisedLine)) << input;
    EXPECT_TRUE(ExitedWithZero(run.status)) << input;
  }
}

TEST(Program, ReadsOnlyOneQuestionAndLeavesTheRestUnread) {
  for (const Input kind : {Input::file, Input::pipe}) {
    const ProgramRun first = RunNorvale("cos 60 sin 30", kind);
    EXPECT_EQ(first.output, Dialogue(kCos60Lines));
    EXPECT_EQ(first.unread, "sin 30");
    EXPECT_EQ(RunNorvale("cos 60 tng 45\n", kind).unread, "tng 45\n");
    EXPECT_EQ(RunNorvale("cos\r\n60\r\n", kind).unread, "\n");
    EXPECT_EQ(RunNorvale("cos infinity", kind).unread, "inity");
  }
}

TEST(Program, ExitsWithZeroWhenStandardOutputFails) {
  for (const Output kind : {Output::closed, Output::no_reader,
#ifdef NORVALE_HAVE_DEV_FULL
                            Output::full,
#endif
                            Output::over_size_limit}) {
    const ProgramRun run = RunNorvale("cos 60\n", Input::file, kind);
    EXPECT_TRUE(ExitedWithZero(run.status)) << static_cast<int>(kind);
    EXPECT_EQ(run.unread, "");  // the run went on through the reading
  }
}

TEST(Program, TreatsAnUnreadableStandardInputAsNoWord) {
  for (const Input kind : {Input::closed, Input::directory}) {
    const ProgramRun run = RunNorvale("", kind);
    EXPECT_EQ(run.output, Dialogue(kUnrecognisedLine));
    EXPECT_TRUE(ExitedWithZero(run.status));
  }
}

// The greeting and the prompt must be out while the program waits for input,
// also when someone made standard input non-blocking: then it waits by poll.
TEST(Program, PromptsBeforeWaitingForInput) {
  // A program that gave up early fails the test, not the test run.
  ASSERT_NE(std::signal(SIGPIPE, SIG_IGN), SIG_ERR);
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking input" : "blocking input");
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    ASSERT_TRUE(OpenPipe(in));
    ASSERT_TRUE(OpenPipe(out));
    if (non_blocking) ::fcntl(in[0], F_SETFL, O_NONBLOCK);
    const pid_t pid = Start(in[0], out[1]);
    ::close(in[0]);
    ::close(out[1]);

    std::string seen;
    pollfd ready{out[0], POLLIN, 0};
    while (seen.size() < kGreeting.size() && ::poll(&ready, 1, 10000) == 1) {
      std::array<char, 256> buffer{};
      const ssize_t n = ::read(out[0], buffer.data(), buffer.size());
      if (n <= 0) break;
      seen.append(buffer.data(), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(seen, kGreeting);

    ASSERT_EQ(::write(in[1], "sin 3", 5), 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(::write(in[1], "0\n", 2), 2);
    ::close(in[1]);
    seen += ReadAll(out[0]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(seen, Dialogue("The angle degree to which you want to obtain sinus is: 30\n"
                             "The angle radian to which you want to obtain sinus is: 0.5235987755982988\n"
                             "The sin value is:\n"
                             "0.49999999999999994\n"));
    EXPECT_TRUE(ExitedWithZero(status));
  }
}

// A non-blocking standard output that is full for now is waited for: every
// line goes out, whole and in order, once the reader makes room.
TEST(Program, WaitsForANonBlockingOutputToMakeRoom) {
  std::array<int, 2> out{};
  ASSERT_TRUE(OpenPipe(out));
  const std::string filler(norvale::testing::FillPipe(out[1]), 'f');
  std::thread no_writer;
  const int in = OpenInput(Input::file, "cos 60\n", no_writer);
  const pid_t pid = Start(in, out[1]);
  ::close(in);
  ::close(out[1]);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the program finds the output full
  const std::string seen = ReadAll(out[0]);
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(seen.substr(0, filler.size()), filler);
  EXPECT_EQ(seen.substr(std::min(filler.size(), seen.size())), Dialogue(kCos60Lines));
  EXPECT_TRUE(ExitedWithZero(status));
}

// Reading ahead in large blocks changes nothing: the end of the number, a
// three-byte blank and a malformed sequence placed across the first block
// boundaries of a file or a pipe leave the rest that one byte at a time would.
TEST(Program, LeavesTheSameRestWhereverTheBlocksOfALargeInputEnd) {
  struct Ending {
    std::string number_and_after;  // behind the blanks
    std::size_t number_length;
    std::string degrees;
    std::string unread;
  };
  const auto endings = std::to_array<Ending>({
      {"60 rest", 2, "60", "rest"},
      {"60\342\200\250rest", 2, "60", "rest"},  // line separator
      {"7\342\202A rest", 1, "7", " rest"},     // taken up to the byte that broke it
  });
  for (const Input kind : {Input::file, Input::pipe}) {
    for (const std::size_t boundary : {std::size_t{1} << 16, std::size_t{1} << 17}) {
      for (const Ending& ending : endings) {
        for (std::size_t shift = 0; shift < 4; ++shift) {
          // The number's last digit lands at boundary - 2 + shift.
          const std::size_t blanks = boundary - 2 + shift - ending.number_length - 3;
          const std::string input = "cos" + std::string(blanks, ' ') + ending.number_and_after;
          SCOPED_TRACE((kind == Input::file ? "file, " : "pipe, ") + std::to_string(boundary) + " + " +
                       std::to_string(shift) + ": " + ending.number_and_after);
          const ProgramRun run = RunNorvale(input, kind);
          EXPECT_NE(run.output.find("obtain cosinus is: " + ending.degrees + "\n"), std::string::npos);
          EXPECT_EQ(run.unread, ending.unread);
        }
      }
    }
  }
}

// A stream the program reads in blocks without taking more than it uses: a
// pipe where it looks at pipes with tee, otherwise a stream socket, looked at
// with MSG_PEEK. One byte per read, 2^30 characters would take many minutes.
bool OpenLookAheadStream(std::array<int, 2>& ends) {
#ifdef NORVALE_HAVE_TEE
  return OpenPipe(ends);
#else
  return norvale::testing::OpenSocketPair(ends);
#endif
}

// One reading takes at most 2^30 characters, and through a pipe or a socket
// that is quick in every script: the input ends at the limit, and what
// follows stays in the stream.
TEST(Program, ReadsUpToTheCharacterLimitAndNoFurther) {
  constexpr std::size_t kLimit = std::size_t{1} << 30;
  struct LongInput {
    std::string name;
    std::string first;  // ASCII
    std::string piece;  // one character, repeated up to the limit
    std::string lines;
  };
  const auto inputs = std::to_array<LongInput>({
      // 2^30 - 4 sevens overflow a double: the angle stays 0.
      {"digits", "cos ", "7",
       "The angle degree to which you want to obtain cosinus is: 0\n"
       "The angle radian to which you want to obtain cosinus is: 0\n"
       "The cos value is:\n"
       "1\n"},
      {"two-byte word (2 GiB)", "", "\u0436", std::string(kUnrecognisedLine)},
  });
  for (const LongInput& input : inputs) {
    SCOPED_TRACE(input.name);
    std::array<int, 2> in{};
    std::array<int, 2> out{};
    ASSERT_TRUE(OpenLookAheadStream(in));
    ASSERT_TRUE(OpenPipe(out));
    std::thread writer([fd = in[1], &input] {
      std::string pieces;
      for (std::size_t i = 0; i < (std::size_t{1} << 20); ++i) pieces += input.piece;
      WriteAll(fd, input.first);
      for (std::size_t left = kLimit - input.first.size(); left > 0;) {
        const std::size_t count = std::min<std::size_t>(left, std::size_t{1} << 20);
        WriteAll(fd, std::string_view(pieces).substr(0, count * input.piece.size()));
        left -= count;
      }
      WriteAll(fd, input.piece + " rest");
      ::close(fd);
    });
    const pid_t pid = Start(in[0], out[1]);
    ::close(out[1]);
    const std::string seen = ReadAll(out[0]);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::string unread = ReadAll(in[0]);
    ::close(in[0]);
    writer.join();
    EXPECT_EQ(seen, Dialogue(input.lines));
    EXPECT_EQ(unread, input.piece + " rest");
    EXPECT_TRUE(ExitedWithZero(status));
  }
}

}  // namespace
