/*
 * Sets the text colour and the cursor first, because putText is given only the characters.
 */
#include "screens/positioned_text.h"

namespace varmikon {

void placeText(Console& console, const PositionedText& text) {
  console.setTextColor(text.textColor);
  console.setTextPosition(text.row, text.column);
  console.putText(text.text());
}

}  // namespace varmikon
