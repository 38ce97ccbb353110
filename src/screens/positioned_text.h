#pragma once
// A fixed text placed at a row and column of the screen in a given text colour.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "codepage/cp866.h"
#include "screen/console.h"
#include "screen/screen.h"

namespace varmikon {

// Written in UTF-8 in the sources and held in code page 866, converted as the program is
// compiled when the text is a constant: the screens show it as it stands.
struct PositionedText {
  constexpr PositionedText(int row, int column, int textColor, std::string_view utf8)
      : row(row), column(column), textColor(textColor), size(utf8ToCp866Into(utf8, nullptr)) {
    // A text runs along one row.
    if (size > cp866.size()) throw std::length_error("a positioned text longer than a row");
    // Converted into a buffer of the constructor's own and copied: in a constant expression
    // a build with sanitizers cannot tell that a member of the constant being made is not
    // at address zero, which the conversion asks.
    std::array<char, Screen::kColumns> converted{};
    utf8ToCp866Into(utf8, converted.data());
    cp866 = converted;
  }

  constexpr std::string_view text() const { return {cp866.data(), size}; }

  int row;
  int column;
  int textColor;
  std::array<char, Screen::kColumns> cp866{};
  std::size_t size;
};

// Writes the text at its place in its text colour on the current background colour.
void placeText(Console& console, const PositionedText& text);

// Two line ends after a placed text: the cursor goes two rows down to column 1.
inline const LineFormat kTwoLinesDown("/, /"_format);

}  // namespace varmikon
