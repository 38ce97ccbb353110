#pragma once
// A minimal terminal for the tests: applies the bytes sent to a terminal (cursor moves,
// colours, erasing, UTF-8 text) to a grid, so that what a terminal would show can be
// compared with the screen model.

#include <string>
#include <string_view>
#include <vector>

#include "screen/screen.h"

namespace varmikon {

class AnsiScreen {
 public:
  // A colour the terminal was never told: its own default.
  static constexpr int kDefault = -1;

  struct Shown {
    char32_t ch = U' ';
    int text = kDefault;
    int background = kDefault;
  };

  explicit AnsiScreen(int rows = Screen::kRows, int columns = Screen::kColumns);

  void apply(std::string_view bytes);

  const Shown& cell(int row, int column) const;
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  // Every sequence or control byte this terminal does not know, as text.
  const std::vector<std::string>& unknown() const { return unknown_; }

  // The first difference from the model (cells with their colours, then the cursor) as a
  // readable line, or empty when the terminal shows the model exactly.
  std::string differenceFrom(const Screen& screen) const;

 private:
  void ground(unsigned char byte);
  void utf8(unsigned char byte);
  void sequence(unsigned char byte);
  void perform(char final);
  void graphicRendition();
  void put(char32_t ch);
  std::vector<int> parameters() const;

  int rows_;
  int columns_;
  std::vector<Shown> cells_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  int penText_ = kDefault;
  int penBackground_ = kDefault;
  bool cursorVisible_ = true;
  enum class State { Ground, Utf8, Escape, Sequence } state_ = State::Ground;
  char32_t codePoint_ = 0;
  int utf8Left_ = 0;
  std::string sequence_;
  std::vector<std::string> unknown_;
};

}  // namespace varmikon
