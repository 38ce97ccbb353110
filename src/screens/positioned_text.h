#pragma once
// A fixed text placed at a row and column of the screen in a given text colour.

#include <string_view>

#include "screen/console.h"

namespace varmikon {

struct PositionedText {
  int row;
  int column;
  int textColor;
  std::string_view utf8;  // written in UTF-8 in the sources, shown in code page 866
};

// Writes the text at its place in its text colour on the current background colour.
void placeText(Console& console, const PositionedText& text);

// Two line ends after a placed text: the cursor goes two rows down to column 1.
inline const LineFormat kTwoLinesDown("/, /"_format);

}  // namespace varmikon
