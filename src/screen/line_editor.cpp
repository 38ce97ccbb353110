#include "screen/line_editor.h"

namespace varmikon {

void LineEditor::type(unsigned char ch) {
  text_ += static_cast<char>(ch);
  screen_.put(ch);
}

void LineEditor::type(std::string_view text) {
  text_ += text;
  screen_.putText(text);
}

void LineEditor::erase() {
  if (text_.empty()) return;
  text_.pop_back();
  int row = screen_.cursorRow();
  int column = screen_.pastLastColumn() ? Screen::kColumns + 1 : screen_.cursorColumn();
  // The echo may have wrapped onto this row; step back onto the previous one.
  if (column == 1) {
    if (row == 1) return;
    --row;
    column = Screen::kColumns;
  } else {
    --column;
  }
  screen_.moveCursor(row, column);
  screen_.put(' ');
  screen_.moveCursor(row, column);
}

}  // namespace varmikon
