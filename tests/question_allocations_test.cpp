// A question's own work takes nothing from the heap: the word and the angle
// read, the calculation, and the lines printed all fit in buffers of their
// own; and where the heap has nothing to give, a question is still answered
// whole. This executable counts every operator new of its process, so it
// holds these tests alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/angle.h"
#include "console/print_line.h"
#include "console/reading/char_reader.h"
#include "console/scan_input.h"
#include "console/streams/memory_source.h"
#include "dialogue/run_calculation.h"
#include "tests/support/byte_feed.h"
#include "tests/support/counted_allocations.h"
#include "tests/support/dialogue_texts.h"
#include "tests/support/replaced_heap.h"
#include "tests/support/stdout_capture.h"

namespace norvale {
namespace {

constexpr std::string_view kPrompt = "Select a function, press space and enter an angle degree: ";

struct Asked {
  long allocations;    // from the reading to the last line
  std::string output;  // the lines printed
};

// One question on source, from the prompt to the last line.
Asked Ask(ByteSource& source) {
  const testing::StdoutCapture capture;
  const long before = testing::AllocationsSoFar();
  {
    Word tfunction;
    PrintLine({kPrompt});
    ScanInput(tfunction, x, source);
    if (const auto answer = RunCalculationNamed(tfunction.View())) {
      PrintLine({*answer});
    } else {
      PrintLine({"No proper function is selected."});
    }
  }
  const long during = testing::AllocationsSoFar() - before;
  return {during, capture.Finish()};
}

// The heap allocations of one question on input: operator new's and the
// program's heap's.
long AllocationsOfQuestion(std::string_view input) {
  const testing::ReplacedHeap counted(testing::CountHeapRequest);
  MemorySource source(input);
  return Ask(source).allocations;
}

TEST(Question, TakesNothingFromTheHeap) {
  std::string long_word;  // 72 bytes: the word kept is cut at 64
  for (int i = 0; i < 36; ++i) long_word += "\xD0\xB6";
  const std::vector<std::string> inputs = {
      "cos 60\n", "sin -1e-320", "tng 90", "ctng 0x1.8p1_0 rest", "ctng 1e308", "cos nan", "tng 1.5p3",
      "hello 1", long_word + " 5", "sin", "",
      // Long mantissas: the text the nearest double is found from is built
      // from the digits kept, up to 800 of them.
      "cos " + std::string(30, '7'), "sin 0." + std::string(900, '3') + "e-5"};
  for (const std::string& input : inputs) {
    EXPECT_EQ(AllocationsOfQuestion(input), 0) << input;
  }
}

// The count sees an allocation where there is one: operator new's, and the
// reader's larger block for an input longer than its own.
TEST(Question, CountsAnAllocation) {
  const long before = testing::AllocationsSoFar();
  char* volatile page = new char[4096];
  delete[] page;
  EXPECT_EQ(testing::AllocationsSoFar() - before, 1);
  EXPECT_GT(AllocationsOfQuestion("cos" + std::string(kFirstBlock, ' ') + "60"), 0);
}

// Where the heap has nothing to give, a long input is read on in the
// reader's own block: the answer is whole, and the input keeps what the
// reading did not use.
TEST(Question, IsAnsweredWholeWhenTheHeapRefuses) {
  const testing::ReplacedHeap refusing(testing::RefuseEveryRequest);
  const long refused_before = testing::RefusedRequests();
  testing::ByteFeed input("cos" + std::string(3 * kFirstBlock, ' ') + "60 rest", std::nullopt, kReadBlock);
  EXPECT_EQ(Ask(input).output, std::string(kPrompt) + "\n" + std::string(testing::kCos60Lines));
  EXPECT_EQ(input.Unread(), "rest");
  EXPECT_GT(testing::RefusedRequests(), refused_before);  // the reader asked for larger blocks
}

}  // namespace
}  // namespace norvale
