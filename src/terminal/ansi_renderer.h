#pragma once
// Turns the screen model into the bytes that bring a terminal from the frame drawn last to
// the screen as it stands now: only the cells that changed, the colours they need, and the
// cursor. Nothing here touches a terminal, so every byte can be checked in a test.

#include <array>
#include <string>
#include <string_view>

#include "screen/screen.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

class AnsiRenderer {
 public:
  explicit AnsiRenderer(const TerminalCodec& codec);

  // The bytes for this frame. The first frame, and the first after invalidate(), clear the
  // terminal and draw every cell.
  std::string frame(const Screen& screen);
  // The last frame again in full, for a terminal whose contents were lost.
  std::string redrawAll();
  // The terminal's contents are unknown (resized, handed to a command, a notice shown).
  void invalidate() { valid_ = false; }

  // The SGR parameters of the program's colours. Its palette counts blue, green, red (1, 2,
  // 4) where the terminal's counts red, green, blue; 8-15 are the bright ones.
  static int textParameter(int colour);
  static int backgroundParameter(int colour);

 private:
  static constexpr int kCells = Screen::kRows * Screen::kColumns;
  static size_t index(int row, int column) {
    return static_cast<size_t>((row - 1) * Screen::kColumns + (column - 1));
  }

  std::string drawAll();
  void drawRow(int row, const Screen& screen, std::string& out);
  int runEnd(int row, int first, const Screen& screen) const;
  size_t bridgeCost(int row, int first, int last, const Screen& screen) const;
  void drawCell(int row, int column, const Cell& cell, std::string& out);
  void moveTo(int row, int column, std::string& out);
  void setPen(const Cell& cell, std::string& out);

  std::array<std::string, 256> glyphs_;
  std::array<Cell, kCells> shown_{};
  int shownCursorRow_ = 1;
  int shownCursorColumn_ = 1;
  bool valid_ = false;
  // What the terminal is known to hold: the pen's colours and the cursor; -1 and 0 stand
  // for unknown.
  int penText_ = -1;
  int penBackground_ = -1;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace varmikon
