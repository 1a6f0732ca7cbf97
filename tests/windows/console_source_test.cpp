// The console source on a real console: keys are put into the console's
// input with WriteConsoleInputW, as a user types them, and read back through
// the source. Needs standard input to be a console (under wine: run it in a
// terminal, for example through script(1)).
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "console/scan_input.h"
#include "console/streams/windows/handle_sources.h"

namespace norvale {
namespace {

HANDLE Console() { return ::GetStdHandle(STD_INPUT_HANDLE); }

// Win32 keeps an input record's event in a union; EventType says which.
// NOLINTBEGIN(cppcoreguidelines-pro-type-union-access)
INPUT_RECORD Key(wchar_t unit, bool down) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.uChar.UnicodeChar = unit;
  if (unit == L'\r') record.Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
  if (unit == 0x1A) {
    record.Event.KeyEvent.wVirtualKeyCode = 'Z';
    record.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
  }
  return record;
}
// NOLINTEND(cppcoreguidelines-pro-type-union-access)

// Types the UTF-16 units, each key pressed and released; \r is Enter.
void Type(std::u16string_view units) {
  std::vector<INPUT_RECORD> records;
  for (const char16_t unit : units) {
    records.push_back(Key(static_cast<wchar_t>(unit), true));
    records.push_back(Key(static_cast<wchar_t>(unit), false));
  }
  DWORD written = 0;
  ASSERT_TRUE(::WriteConsoleInputW(Console(), records.data(), static_cast<DWORD>(records.size()), &written));
  ASSERT_EQ(written, records.size());
}

// The bytes the source delivers up to and including the first line feed,
// or up to its end.
std::string ReadLine(ByteSource& source) {
  std::string bytes;
  std::array<unsigned char, 4096> block{};
  while (bytes.empty() || bytes.back() != '\n') {
    const BlockRead read = source.Read(block);
    if (read.kind != BlockRead::Kind::bytes) break;
    bytes.append(reinterpret_cast<const char*>(block.data()), read.count);
  }
  return bytes;
}

class ConsoleSource : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD mode = 0;
    ASSERT_TRUE(::GetConsoleMode(Console(), &mode)) << "standard input is not a console";
    ::FlushConsoleInputBuffer(Console());
  }
};

TEST_F(ConsoleSource, DeliversTypedTextAsUtf8) {
  struct Case {
    const char* what;
    std::u16string typed;
    std::string bytes;
  };
  const auto cases = std::to_array<Case>({
      {"ASCII", u"cos 60\r", "cos 60\r\n"},
      {"a Cyrillic letter and an ideographic space", u"\u0436\u300060\r",
       "\xD0\xB6\xE3\x80\x80"
       "60\r\n"},
      {"a surrogate pair is one character", u"\xD83D\xDE00\r", "\xF0\x9F\x98\x80\r\n"},
      {"a lone high surrogate, then the next unit afresh",
       u"\xD83D"
       u"a\r",
       "\xEF\xBF\xBD"
       "a\r\n"},
      {"a lone low surrogate", u"\xDE00\r", "\xEF\xBF\xBD\r\n"},
      {"Ctrl+Z inside a line is a character",
       u"a\x1A"
       u"b\r",
       "a\x1A"
       "b\r\n"},
  });
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(ReadLine(*OpenConsoleSource(Console())), c.bytes) << c.what;
  }
}

TEST_F(ConsoleSource, EndsAtCtrlZAtTheStartOfALine) {
  Type(u"cos\r\x1A\r");
  Word tfunction;
  double x = -1;
  const ScanOutcome outcome = ScanInput(tfunction, x, *OpenHandleSource(Console()));
  EXPECT_EQ(tfunction.View(), "cos");
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.failure, ScanFailure::end_of_input);
  EXPECT_EQ(x, -1);
}

// One unit at a time: what the reading did not take stays in the console.
TEST_F(ConsoleSource, LeavesTheRestOfTheLineInTheConsole) {
  Type(u"cos\u00A060 tng 45\r");
  Word tfunction;
  double x = 0;
  const ScanOutcome outcome = ScanInput(tfunction, x, *OpenHandleSource(Console()));
  EXPECT_EQ(tfunction.View(), "cos");
  EXPECT_EQ(x, 60);
  EXPECT_EQ(outcome.count, 2);
  EXPECT_EQ(ReadLine(*OpenConsoleSource(Console())), "tng 45\r\n");
}

TEST(ConsoleSourceChoice, IsNotTakenForAHandleThatIsNoConsole) {
  const HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(OpenConsoleSource(nul), nullptr);
  ::CloseHandle(nul);
}

}  // namespace
}  // namespace norvale
