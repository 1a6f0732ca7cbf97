#include "console/reading/char_reader.h"

#include <algorithm>

#include "console/reading/ascii_runs.h"

namespace norvale {
namespace {

CharRead Deliver(CharReader& reader, char32_t c) {
  ++reader.count;
  reader.last = c;
  return {CharRead::Kind::character, c};
}

struct NextByte {
  CharRead::Kind kind;  // character for a byte
  unsigned char byte = 0;
  int error = 0;
};

// The held bytes first, then the block, then a new block from the stream; a
// stream that has ended or failed is not asked again.
NextByte TakeByte(CharReader& reader) {
  if (reader.held_count > 0) {
    const unsigned char byte = reader.held[0];
    std::copy(reader.held.begin() + 1, reader.held.end(), reader.held.begin());
    --reader.held_count;
    return {CharRead::Kind::character, byte};
  }
  if (reader.next == reader.filled) {
    if (reader.end) return {CharRead::Kind::end};
    if (reader.filled == reader.block_size && reader.block_size < kReadBlock) {
      reader.block_size *= 2;  // every byte of the old block is taken: nothing to keep
      reader.block = std::make_unique_for_overwrite<unsigned char[]>(reader.block_size);
    }
    const BlockRead read = reader.stream.Read({reader.block.get(), reader.block_size});
    reader.next = 0;
    reader.filled = read.kind == BlockRead::Kind::bytes ? read.count : 0;
    if (read.kind == BlockRead::Kind::end) {
      reader.end = true;
      return {CharRead::Kind::end};
    }
    if (read.kind == BlockRead::Kind::error) {
      reader.failed = true;
      return {CharRead::Kind::failure, 0, read.error};
    }
  }
  return {CharRead::Kind::character, reader.block[reader.next++]};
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
  const NextByte first = TakeByte(reader);
  if (first.kind != CharRead::Kind::character) return {first.kind, 0, first.error};
  const unsigned char lead = first.byte;
  if (lead < 0x80) return Deliver(reader, lead);
  const int needed = ContinuationCount(lead);
  if (needed == 0) return Deliver(reader, kReplacementCharacter);

  char32_t code_point = lead & (0x7F >> (needed + 1));  // the lead's payload bits
  std::array<unsigned char, 3> taken{};
  for (int i = 0; i < needed; ++i) {
    const NextByte next = TakeByte(reader);
    if (next.kind == CharRead::Kind::failure) return {CharRead::Kind::failure, 0, next.error};
    if (next.kind == CharRead::Kind::end) return Malformed(reader, taken, i);
    taken[i] = next.byte;
    if (!FitsAfter(lead, i, next.byte)) return Malformed(reader, taken, i + 1);
    code_point = (code_point << 6) | (next.byte & 0x3F);
  }
  return Deliver(reader, code_point);
}

}  // namespace

CharReader::CharReader(ByteSource& source, std::int64_t char_limit)
    : stream(source),
      block(std::make_unique_for_overwrite<unsigned char[]>(kFirstBlock)),
      limit(char_limit) {}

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

std::string_view ReadAsciiRun(CharReader& reader, const AsciiSet& set) {
  if (reader.pushback || reader.held_count > 0) return {};
  const auto room = static_cast<std::size_t>(std::max<std::int64_t>(reader.limit - reader.count, 0));
  const std::string_view ahead(reinterpret_cast<const char*>(reader.block.get()) + reader.next,
                               std::min(reader.filled - reader.next, room));
  std::size_t run = 0;
  if (!set.Ranges().empty()) {
    run = CountInRanges(ahead, set.Ranges());
  } else {
    while (run < ahead.size() && set.Has(static_cast<unsigned char>(ahead[run]))) ++run;
  }
  if (run == 0) return {};
  reader.next += run;
  reader.count += static_cast<std::int64_t>(run);
  reader.last = static_cast<unsigned char>(ahead[run - 1]);
  return ahead.substr(0, run);
}

}  // namespace norvale
