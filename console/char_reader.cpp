#include "console/char_reader.h"

#include <algorithm>

namespace norvale {
namespace {

CharRead Deliver(CharReader& reader, char32_t c) {
  ++reader.count;
  reader.last = c;
  return {CharRead::Kind::character, c};
}

// The held bytes first, then the stream; a stream that has ended or failed is
// not asked again.
ByteRead NextByte(CharReader& reader) {
  if (reader.held_count > 0) {
    const unsigned char byte = reader.held[0];
    std::copy(reader.held.begin() + 1, reader.held.end(), reader.held.begin());
    --reader.held_count;
    return {ByteRead::Kind::byte, byte};
  }
  if (reader.end) return {ByteRead::Kind::end};
  const ByteRead read = reader.stream();
  if (read.kind == ByteRead::Kind::end) reader.end = true;
  if (read.kind == ByteRead::Kind::error) reader.failed = true;
  return read;
}

// How many continuation bytes follow a lead byte; 0 for a byte that cannot
// begin a sequence (a continuation byte, C0 and C1, F5 to FF).
int ContinuationCount(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

// The range of the first continuation byte. Narrowing it after E0, ED, F0 and
// F4 rules out overlong forms, surrogates and code points above U+10FFFF.
bool FitsAfter(unsigned char lead, int position, unsigned char byte) {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (position == 0) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return byte >= low && byte <= high;
}

// One U+FFFD for the lead byte; the bytes taken after it are decoded afresh.
// Only the last held byte can begin a sequence, so no held bytes are left
// when a sequence fails: the bytes taken become the held ones.
CharRead Malformed(CharReader& reader, const std::array<unsigned char, 3>& taken, int count) {
  reader.held = taken;
  reader.held_count = count;
  return Deliver(reader, kReplacementCharacter);
}

CharRead DecodeNext(CharReader& reader) {
  const ByteRead first = NextByte(reader);
  if (first.kind == ByteRead::Kind::end) return {CharRead::Kind::end};
  if (first.kind == ByteRead::Kind::error) return {CharRead::Kind::failure, 0, first.error};
  const unsigned char lead = first.byte;
  if (lead < 0x80) return Deliver(reader, lead);
  const int needed = ContinuationCount(lead);
  if (needed == 0) return Deliver(reader, kReplacementCharacter);

  char32_t code_point = lead & (0x7F >> (needed + 1));  // the lead's payload bits
  std::array<unsigned char, 3> taken{};
  for (int i = 0; i < needed; ++i) {
    const ByteRead next = NextByte(reader);
    if (next.kind == ByteRead::Kind::error) return {CharRead::Kind::failure, 0, next.error};
    if (next.kind == ByteRead::Kind::end) return Malformed(reader, taken, i);
    taken[i] = next.byte;
    if (!FitsAfter(lead, i, next.byte)) return Malformed(reader, taken, i + 1);
    code_point = (code_point << 6) | (next.byte & 0x3F);
  }
  return Deliver(reader, code_point);
}

}  // namespace

CharRead ReadChar(CharReader& reader) {
  if (reader.failed) return {CharRead::Kind::failure};
  if (reader.count >= reader.limit) return {CharRead::Kind::end};
  if (reader.pushback) {
    const char32_t c = *reader.pushback;
    reader.pushback.reset();
    return Deliver(reader, c);
  }
  return DecodeNext(reader);
}

void UnreadChar(CharReader& reader) {
  reader.pushback = reader.last;
  --reader.count;
}

}  // namespace norvale
