// Whether one question touches at most ALLOWANCE pages more than the floor
// program: each answers the same input in turn, many times, and the
// kernel's counts of the page faults of their runs (wait4) are compared by
// median, so that neither the machine's speed nor the randomised layout of
// one run decides. Both programs run from copies written in one pass, as an
// installed program is: a file the linker has just written is cached in
// smaller pieces, and the kernel then maps fewer of its pages per fault.
// Usage: page_faults_check FLOOR PROGRAM ALLOWANCE
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRuns = 51;

struct Input {
  std::string_view label;
  std::string_view bytes;
};

constexpr std::array kInputs = {
    Input{"cos 60", "cos 60\n"},
    Input{"an unknown word", "hello 1\n"},
    Input{"an empty input", ""},
};

// A file holding the input, open for reading from its start; -1 on failure.
int InputFile(std::string_view bytes) {
  std::array<char, 32> name{"page-faults-input-XXXXXX"};
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return -1;
  ::unlink(name.data());
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return -1;
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

// A copy of the file at path in folder, executable; its path, or "" on failure.
std::string Copy(const std::string& path, const std::string& folder, const char* name) {
  const std::string copy = folder + "/" + name;
  const int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const int to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755);
  bool copied = from >= 0 && to >= 0;
  std::vector<char> block(std::size_t{1} << 20);
  while (copied) {
    const ssize_t n = ::read(from, block.data(), block.size());
    if (n <= 0) {
      copied = n == 0;
      break;
    }
    copied = ::write(to, block.data(), static_cast<std::size_t>(n)) == n;
  }
  if (from >= 0) ::close(from);
  if (to >= 0) ::close(to);
  return copied ? copy : "";
}

// The minor and major page faults of one run of program, its standard input
// at the start of input and its output thrown away; -1 when it failed.
long PageFaults(const char* program, int input) {
  ::lseek(input, 0, SEEK_SET);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // posix_spawn takes the arguments as char*, and changes none of them.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
  std::array<char*, 2> argv{const_cast<char*>(program), nullptr};
  std::array<char*, 1> environment{nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  // The C library declares the counts in unions of its own.
  return usage.ru_minflt + usage.ru_majflt;  // NOLINT(cppcoreguidelines-pro-type-union-access)
}

long Median(std::vector<long> counts) {
  std::sort(counts.begin(), counts.end());
  return counts[counts.size() / 2];
}

// Each input's median page faults, the program's against the floor's.
bool WithinAllowance(const char* floor, const char* program, long allowance) {
  bool within = true;
  for (const Input& input : kInputs) {
    const int fd = InputFile(input.bytes);
    if (fd < 0) return false;
    std::vector<long> floor_counts;
    std::vector<long> program_counts;
    for (int run = 0; run < kRuns; ++run) {
      floor_counts.push_back(PageFaults(floor, fd));
      program_counts.push_back(PageFaults(program, fd));
    }
    ::close(fd);
    if (std::min(*std::min_element(floor_counts.begin(), floor_counts.end()),
                 *std::min_element(program_counts.begin(), program_counts.end())) < 0) {
      std::printf("%.*s: a run failed\n", static_cast<int>(input.label.size()), input.label.data());
      return false;
    }
    const long floor_median = Median(floor_counts);
    const long program_median = Median(program_counts);
    const long more = program_median - floor_median;
    std::printf("%.*s: %ld page faults, the floor %ld: %ld more, %ld allowed\n",
                static_cast<int>(input.label.size()), input.label.data(), program_median, floor_median, more,
                allowance);
    within = within && more <= allowance;
  }
  return within;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::printf("usage: page_faults_check FLOOR PROGRAM ALLOWANCE\n");
    return 2;
  }
  std::array<char, 32> folder_name{"page-faults-XXXXXX"};  // in the working folder
  if (::mkdtemp(folder_name.data()) == nullptr) return 1;
  const std::string folder = folder_name.data();
  const std::string floor_copy = Copy(argv[1], folder, "floor");
  const std::string program_copy = Copy(argv[2], folder, "program");
  const long allowance = std::strtol(argv[3], nullptr, 10);
  const bool within = !floor_copy.empty() && !program_copy.empty() &&
                      WithinAllowance(floor_copy.c_str(), program_copy.c_str(), allowance);
  ::unlink(floor_copy.c_str());
  ::unlink(program_copy.c_str());
  ::rmdir(folder.c_str());
  return within ? 0 : 1;
}
