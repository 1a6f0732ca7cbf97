// A question's own work takes nothing from the heap: the word and the angle
// read, the calculation, and the lines printed all fit in buffers of their
// own. This executable counts every operator new of its process, so it holds
// this test alone.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculation/angle.h"
#include "console/print_line.h"
#include "console/scan_input.h"
#include "console/streams/memory_source.h"
#include "dialogue/run_calculation.h"
#include "tests/support/counted_allocations.h"
#include "tests/support/stdout_capture.h"

namespace norvale {
namespace {

// The heap allocations of one question on input, from the reading to the
// last line.
long AllocationsOfQuestion(std::string_view input) {
  const testing::StdoutCapture capture;
  const long before = testing::AllocationsSoFar();
  {
    MemorySource source(input);
    Word tfunction;
    PrintLine({"Select a function, press space and enter an angle degree: "});
    ScanInput(tfunction, x, source);
    if (const auto answer = RunCalculationNamed(tfunction.View())) {
      PrintLine({*answer});
    } else {
      PrintLine({"No proper function is selected."});
    }
  }
  const long during = testing::AllocationsSoFar() - before;
  (void)capture.Finish();
  return during;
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

// The count sees an allocation where there is one.
TEST(Question, CountsAnAllocation) {
  const long before = testing::AllocationsSoFar();
  char* volatile page = new char[4096];
  delete[] page;
  EXPECT_EQ(testing::AllocationsSoFar() - before, 1);
}

}  // namespace
}  // namespace norvale
