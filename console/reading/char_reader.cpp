#include "console/reading/char_reader.h"

#include <algorithm>
#include <utility>

#include "console/text/runs/character_runs.h"
#include "console/text/utf8.h"

namespace norvale {

// NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the first block is filled before it is read
CharReader::CharReader(ByteSource& source, std::int64_t char_limit) : stream_(source), limit_(char_limit) {}

CharRead CharReader::ReadChar() {
  if (failed_) return {CharRead::Kind::failure};
  if (count_ >= limit_) return {CharRead::Kind::end};
  if (pushback_) {
    const char32_t c = *pushback_;
    pushback_.reset();
    return Deliver(c);
  }
  return DecodeNext();
}

void CharReader::UnreadChar() {
  pushback_ = last_;
  --count_;
}

CharRead CharReader::Deliver(char32_t c) {
  ++count_;
  last_ = c;
  return {CharRead::Kind::character, c};
}

CharRead CharReader::DecodeNext() {
  const NextByte first = TakeByte();
  if (first.kind != CharRead::Kind::character) return {first.kind};
  const unsigned char lead = first.byte;
  if (lead < 0x80) return Deliver(lead);
  const int needed = ContinuationCount(lead);
  if (needed == 0) return Deliver(kReplacementCharacter);

  char32_t code_point = lead & (0x7F >> (needed + 1));  // the lead's payload bits
  std::array<unsigned char, 3> taken{};
  for (int i = 0; i < needed; ++i) {
    const NextByte next = TakeByte();
    if (next.kind == CharRead::Kind::failure) return {CharRead::Kind::failure};
    if (next.kind == CharRead::Kind::end) return Malformed(taken, i);
    taken[i] = next.byte;
    if (!FitsAfter(lead, i, next.byte)) return Malformed(taken, i + 1);
    code_point = (code_point << 6) | (next.byte & 0x3F);
  }
  return Deliver(code_point);
}

// One U+FFFD for the lead byte; the bytes taken after it are decoded afresh.
// Only the last held byte can begin a sequence, so no held bytes are left
// when a sequence fails: the bytes taken become the held ones.
CharRead CharReader::Malformed(const std::array<unsigned char, 3>& taken, int count) {
  held_ = taken;
  held_count_ = count;
  return Deliver(kReplacementCharacter);
}

// The held bytes first, then the block, then a new block from the stream.
CharReader::NextByte CharReader::TakeByte() {
  if (held_count_ > 0) {
    const unsigned char byte = held_[0];
    std::copy(held_.begin() + 1, held_.end(), held_.begin());
    --held_count_;
    return {CharRead::Kind::character, byte};
  }
  if (next_ == filled_ && !FillBlock()) {
    return {failed_ ? CharRead::Kind::failure : CharRead::Kind::end};
  }
  return {CharRead::Kind::character, block_[next_++]};
}

// A new block, when every byte of the last one is taken; a stream that has
// ended or failed is not asked again.
bool CharReader::FillBlock() {
  if (end_ || failed_) return false;
  if (filled_ == block_size_ && block_size_ < kReadBlock) GrowBlock();
  const BlockRead read = stream_.Read({block_, block_size_});
  next_ = 0;
  filled_ = read.kind == BlockRead::Kind::bytes ? read.count : 0;
  end_ = read.kind == BlockRead::Kind::end;
  failed_ = read.kind == BlockRead::Kind::error;
  return read.kind == BlockRead::Kind::bytes;
}

// Every byte of the old block is taken: nothing to keep. Where the heap has
// no larger block, the reading goes on in the one it has.
void CharReader::GrowBlock() {
  HeapBytes larger = BytesOnHeap(block_size_ * 2);
  if (!larger) return;
  grown_block_ = std::move(larger);
  block_ = grown_block_.get();
  block_size_ *= 2;
}

std::string_view CharReader::Ahead() const {
  if (pushback_ || held_count_ > 0) return {};
  const auto room = static_cast<std::size_t>(std::max<std::int64_t>(limit_ - count_, 0));
  return {reinterpret_cast<const char*>(block_) + next_, std::min(filled_ - next_, room)};
}

void CharReader::Take(std::size_t bytes, std::size_t characters) {
  next_ += bytes;
  count_ += static_cast<std::int64_t>(characters);
}

DigitRun CharReader::ReadDigitRun(const AsciiSet& digits) {
  const DigitRun run = ScanDigitRun(Ahead(), digits.Ranges());
  Take(run.text.size(), run.text.size());
  return run;
}

void CharReader::SkipBlankRun() {
  const CharacterRun run = BlankRun(Ahead());
  Take(run.bytes, run.characters);
}

void CharReader::SkipNonBlankRun() {
  const CharacterRun run = NonBlankRun(Ahead());
  Take(run.bytes, run.characters);
}

}  // namespace norvale
