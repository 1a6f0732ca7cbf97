#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "console/reading/word.h"
#include "console/scan_input.h"
#include "tests/support/replaced_heap.h"
#include "tests/support/unused_bytes_cases.h"

// The checks every platform's sources take, on streams of their own kinds.

namespace norvale::testing {

// What reading a stream gave, and the bytes the stream held after it.
struct ReadingAndRest {
  ScanOutcome outcome;
  std::string rest;
};

// Every case at every block limit through read_case(input, block_limit,
// tfunction, x), which scans a fresh stream of one kind holding input: what
// is stored, and that the stream keeps exactly the bytes not used.
template <typename ReadCase>
void ExpectOnlyTheUnusedBytesLeft(ReadCase read_case) {
  for (const UnusedBytesCase& c : UnusedBytesCases()) {
    for (const std::size_t block_limit : kBlockLimits) {
      SCOPED_TRACE(c.input + ", blocks of " + std::to_string(block_limit));
      Word tfunction;
      double x = -1;
      const ReadingAndRest reading = read_case(c.input, block_limit, tfunction, x);
      EXPECT_EQ(tfunction.View(), c.tfunction);
      EXPECT_EQ(reading.outcome.count, c.x ? 2 : 1);
      if (c.x) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(*c.x));
      }
      EXPECT_EQ(reading.rest, c.rest);
    }
  }
}

// A stream that holds no operand, and how its reading ends.
template <typename Handle>
struct NoOperandCase {
  const char* what;
  Handle handle;
  ScanFailure failure;
};

// Each case read through open(handle): nothing is stored, and the reading
// ends as the case says.
template <typename Handle, typename Open>
void ExpectNoOperand(std::initializer_list<NoOperandCase<Handle>> cases, Open open) {
  for (const NoOperandCase<Handle>& c : cases) {
    Word tfunction;
    double x = 0;
    const ScanOutcome outcome = ScanInput(tfunction, x, *open(c.handle));
    EXPECT_EQ(outcome.count, 0) << c.what;
    EXPECT_EQ(outcome.failure, c.failure) << c.what;
  }
}

// Each kind of stream, holding "cos 60", read as standard input by
// scan(kind, x) (ScanInput, and what the stream kept) while the heap refuses
// every request: the reading fails at once, stores nothing and leaves every
// byte where it was.
template <typename Kind, typename Name, typename Scan>
void ExpectEveryByteKeptWhenTheHeapRefuses(std::initializer_list<Kind> kinds, Name name, Scan scan) {
  const ReplacedHeap refusing(RefuseEveryRequest);
  for (const Kind kind : kinds) {
    SCOPED_TRACE(name(kind));
    double x = 1;
    const ReadingAndRest reading = scan(kind, x);
    EXPECT_EQ(reading.outcome.count, 0);
    EXPECT_EQ(reading.outcome.failure, ScanFailure::read);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(reading.rest, "cos 60");
  }
}

}  // namespace norvale::testing
