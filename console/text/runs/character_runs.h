#pragma once

#include <cstddef>
#include <string_view>

namespace norvale {

// A run of whole characters at the start of a text: its length in bytes, and
// in characters as the reader decodes them (a well-formed sequence is one
// character, and so is every byte outside one).
struct CharacterRun {
  std::size_t bytes = 0;
  std::size_t characters = 0;

  friend bool operator==(const CharacterRun&, const CharacterRun&) = default;
};

// The blanks at the start of text, ASCII or not. A blank that the end of the
// text might cut is left for the reader's decoder.
CharacterRun BlankRun(std::string_view text);

// The characters at the start of text up to the first blank, in any script,
// well-formed or not. It stops before a lead byte whose sequence might reach
// past the end of the text, which the reader's decoder then completes.
CharacterRun NonBlankRun(std::string_view text);

}  // namespace norvale
