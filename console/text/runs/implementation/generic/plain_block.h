#pragma once

// A block of a word decided by where its leads ask for continuation bytes.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// The bytes PlainBlock rules out first: every byte that may begin a blank
// among them, and with them the controls, C0 and C1 (never valid), E0 (whose
// first continuation is narrower), so that the leads from C3 and from E4
// tell the sequences' lengths.
static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC0, 0xC2}, {0xE0, 0xE3}}));

// The bytes that may begin a blank or a sequence of two bytes or more.
// Without them every byte is a character of its own: ASCII, or malformed
// bytes that each stand alone.
static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC2, 0xF4}}));
[[gnu::always_inline]] inline Marks BlankOrLead(Register b) {
  return Vector::Or(Vector::InRange(b, 0x00, 0x20), Vector::InRange(b, 0xC2, 0xF4));
}

// Where the blocks from at of characters of one byte each end, as many as
// follow one another: the rest of a long ASCII word, or of a word of
// malformed bytes, once one such block is taken. A loop of its own, one test
// a block where the path of each block asks whether to try well-formed
// blocks and takes every block by PlainBlock.
[[gnu::noinline]] inline std::size_t SingleByteBlocks(const char* text, std::size_t at, std::size_t size) {
  while (BlockFits(at, size) && !AnyInBlock(text + at, BlankOrLead)) at += kBlock;
  return at;
}

// Text with no byte that may begin a blank and none of ED and F4 and up
// holds no blank, no byte that is never valid, and no lead with a narrower
// first continuation but F0 (90 and up). It is then well-formed where each
// lead is followed by the continuation bytes its value asks for, which the
// leads' positions tell, and no continuation byte stands elsewhere. Most
// words of most scripts, the emoji included, are made of such blocks; for
// them this answers what SequenceTails would, with less.
[[gnu::always_inline]] inline bool PlainBlock(const char* p, std::uint64_t carried, Taken& tails) {
  if (!AnyInBlock(p, BlankOrLead)) {
    tails = {0, 0};
    return carried == 0;
  }
  const bool special = AnyInBlock(p, [](Register b) {
    return Vector::Or(Vector::Or(Vector::InRange(b, 0x00, 0x20), Vector::InRange(b, 0xC0, 0xC2)),
                      Vector::Or(Vector::Or(Vector::InRange(b, 0xE0, 0xE3), Vector::Equals(b, 0xED)),
                                 Vector::AtLeast(b, 0xF4)));
  });
  if (special) return false;
  const std::uint64_t high = BlockBits(p, [](Register b) { return b; });
  const std::uint64_t from_c3 = BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xC3); });
  const std::uint64_t from_e4 = BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xE4); });
  const std::uint64_t from_f0 =
      from_e4 == 0 ? 0 : BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xF0); });
  const Taken asked = Asked(from_c3, from_e4, from_f0, carried);
  if (asked.here != (high & ~from_c3) || !BeyondFits(p, asked.beyond)) return false;
  if (from_f0 != 0 && Classify(p, [](Register b0, Register b1, Register, Register) {
                        return Vector::AndNot(Vector::AtLeast(b1, 0x90), Vector::Equals(b0, 0xF0));
                      }) != 0) {
    return false;
  }
  tails = asked;
  return true;
}
