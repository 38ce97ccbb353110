#pragma once
// The program's text console: the screen model with its cursor and colours, formatted
// lines with carriage control, and the keyboard read one whole line at a time.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "failure/failure_lines.h"
#include "notation/field_value.h"
#include "notation/line_format.h"
#include "notation/typed_number.h"
#include "screen/question.h"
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
  // A value written with a decimal comma is refused and the question put again.
  void readNumber(std::int32_t& variable, const Question& question = {});
  void readNumber(float& variable, const Question& question = {});
  // A refused answer: the question put again with the refusal line under its prompt.
  void refuse(std::string_view refusalLine, const Question& question);
  // Text line input of n characters, cut or padded with blanks. The question's words (code
  // page 866) name it in an error line; without them, the nearest words above do.
  std::string readTextLine(size_t length, std::string_view question = {});
  // Shows the message, waits for a line and runs it as a command if it has two or more
  // characters.
  void pause(std::string_view message);
  // The last pause of the run: the same, but the end of input there is a normal end.
  void lastPause(std::string_view message);
  // The boxed change question; returns the whole number typed.
  std::int32_t askChange();

  // End of the run: a formatted line left open gets its line end.
  void finish();

  // Called before every read of a line and every command of a pause, when the user takes
  // a turn and the run may stop: the run puts its report on disk there.
  void setBeforeUsersTurn(std::function<void()> hook) { beforeUsersTurn_ = std::move(hook); }

  bool lineOpen() const { return lineOpen_; }
  const Screen& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }

 private:
  void startInput();
  // One typed line; nullopt at the end of input.
  std::optional<std::string> tryReadLine();
  std::string readLine(failure_lines::Awaited awaited, std::string_view question);
  std::string typedNumberLine(failure_lines::Awaited awaited, const Question& question);
  std::string promptWords(int inputRow) const;
  void readPauseLine(std::string_view message, bool endOfInputEnds);
  TypedNumber readTypedNumber(bool whole, const Question& question);

  void usersTurn() const {
    if (beforeUsersTurn_) beforeUsersTurn_();
  }

  Terminal& terminal_;
  std::function<void()> beforeUsersTurn_;
  Screen screen_;
  std::uint8_t textColor_ = 7;
  std::uint8_t backColor_ = 0;
  bool lineOpen_ = false;
  std::string lineBuffer_;  // the formatted line being written
};

}  // namespace varmikon
