#pragma once
// Echoes a line being typed into the screen, as the keyboard line editor does.

#include <string>
#include <string_view>

#include "screen/screen.h"

namespace varmikon {

class LineEditor {
 public:
  explicit LineEditor(Screen& screen) : screen_(screen) {}

  // A typed character (code page 866), echoed at the cursor in the colours of its cell.
  void type(unsigned char ch);
  // Characters typed together, as a paste or a replayed line brings them.
  void type(std::string_view text);
  // Backspace: takes back the last character typed, if any, and blanks its cell.
  void erase();
  // Enter: the cursor goes to the start of the next line.
  void finish() { screen_.newLine(); }

  const std::string& text() const { return text_; }
  const Screen& screen() const { return screen_; }

 private:
  Screen& screen_;
  std::string text_;
};

}  // namespace varmikon
