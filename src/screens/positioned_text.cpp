#include "screens/positioned_text.h"

#include "codepage/cp866.h"

namespace varmikon {

void placeText(Console& console, const PositionedText& text) {
  console.setTextColor(text.textColor);
  console.setTextPosition(text.row, text.column);
  console.putText(cp(text.utf8));
}

}  // namespace varmikon
