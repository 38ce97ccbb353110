#pragma once
// The program's text console: the screen model with its cursor and colours, formatted
// lines with carriage control, and the keyboard read one whole line at a time.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "notation/field_value.h"
#include "notation/line_format.h"
#include "screen/screen.h"
#include "screen/terminal.h"

namespace varmikon {

class Console {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // Every cell blank in the current colours, the cursor home; lineOpen is kept.
  void clearScreen() { screen_.clear(textColor_, backColor_); }
  int setTextColor(int colour);
  int setBackColor(std::int32_t colour);  // held modulo 8
  void setTextPosition(int row, int column) { screen_.moveCursor(row, column); }
  // Positioned text (code page 866) in the current colours.
  void putText(std::string_view text);

  // Formatted lines; the first character of each line is its carriage control.
  void writeLines(const LineFormat& format, std::initializer_list<FieldValue> values = {}) {
    writeLines(format, std::span<const FieldValue>(values.begin(), values.size()));
  }
  void writeLines(const LineFormat& format, std::span<const FieldValue> values);
  // One line given whole, as a text line from a file is (80A1).
  void writeLine(std::string_view line);

  // Number input into a whole or real variable; a lone comma or slash keeps its value.
  void readNumber(std::int32_t& variable);
  void readNumber(float& variable);
  // Text line input of n characters, cut or padded with blanks.
  std::string readTextLine(size_t length);
  // Shows the message, waits for a line and runs it as a command if it has two or more
  // characters.
  void pause(std::string_view message);
  // The boxed change question; returns the whole number typed.
  std::int32_t askChange();

  // End of the run: a formatted line left open gets its line end.
  void finish();

  bool lineOpen() const { return lineOpen_; }
  const Screen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }

 private:
  void startInput();
  std::string readLine(std::string_view what);
  std::string typedNumberLine(std::string_view what);
  std::string promptText(int inputRow) const;

  Terminal& terminal_;
  Screen screen_;
  std::uint8_t textColor_ = 7;
  std::uint8_t backColor_ = 0;
  bool lineOpen_ = false;
};

}  // namespace varmikon
