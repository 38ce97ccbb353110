#include "terminal/ansi_renderer.h"

namespace varmikon {
namespace {

constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
// Default colours first, so that what lies outside the grid is cleared plainly.
constexpr std::string_view kClearAll = "\x1b[0m\x1b[2J";
// A colour change costs about this many bytes; used to judge whether bridging a gap pays.
constexpr size_t kPenChangeCost = 5;

std::string csi(int value, char final) { return "\x1b[" + std::to_string(value) + final; }

// Black, blue, green, cyan, red, magenta, brown, light grey as the terminal numbers them.
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

int AnsiRenderer::textParameter(int colour) {
  const int base = colour < 8 ? 30 : 90;
  return base + kTerminalColour[colour & 0x07];
}

int AnsiRenderer::backgroundParameter(int colour) { return 40 + kTerminalColour[colour & 0x07]; }

AnsiRenderer::AnsiRenderer(const TerminalCodec& codec) {
  for (int byte = 0; byte < 256; ++byte) {
    glyphs_[static_cast<size_t>(byte)] = codec.toTerminal(std::string(1, static_cast<char>(byte)));
  }
}

std::string AnsiRenderer::frame(const Screen& screen) {
  if (!valid_) {
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (int column = 1; column <= Screen::kColumns; ++column) {
        shown_[index(row, column)] = screen.cell(row, column);
      }
    }
    shownCursorRow_ = screen.cursorRow();
    shownCursorColumn_ = screen.cursorColumn();
    return drawAll();
  }
  std::string out;
  for (int row = 1; row <= Screen::kRows; ++row) drawRow(row, screen, out);
  shownCursorRow_ = screen.cursorRow();
  shownCursorColumn_ = screen.cursorColumn();
  moveTo(shownCursorRow_, shownCursorColumn_, out);
  return out;
}

std::string AnsiRenderer::redrawAll() { return drawAll(); }

std::string AnsiRenderer::drawAll() {
  std::string out(kHideCursor);
  out += kClearAll;
  penText_ = penBackground_ = -1;
  cursorRow_ = cursorColumn_ = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    moveTo(row, 1, out);
    for (int column = 1; column <= Screen::kColumns; ++column) {
      drawCell(row, column, shown_[index(row, column)], out);
    }
  }
  moveTo(shownCursorRow_, shownCursorColumn_, out);
  out += kShowCursor;
  valid_ = true;
  return out;
}

// Draws the changed cells of one row, a run at a time, and notes them as shown.
void AnsiRenderer::drawRow(int row, const Screen& screen, std::string& out) {
  int column = 1;
  while (column <= Screen::kColumns) {
    if (screen.cell(row, column) == shown_[index(row, column)]) {
      ++column;
      continue;
    }
    const int last = runEnd(row, column, screen);
    moveTo(row, column, out);
    for (; column <= last; ++column) {
      shown_[index(row, column)] = screen.cell(row, column);
      drawCell(row, column, shown_[index(row, column)], out);
    }
  }
}

// The last column of the run that starts with the changed cell at first: short gaps of
// unchanged cells are drawn again when that is cheaper than moving the cursor over them.
int AnsiRenderer::runEnd(int row, int first, const Screen& screen) const {
  int last = first;
  for (int column = first + 1; column <= Screen::kColumns; ++column) {
    if (screen.cell(row, column) == shown_[index(row, column)]) continue;
    const int gap = column - last - 1;
    const size_t jumpCost = gap == 0 ? 0 : csi(gap, 'C').size();
    if (gap > 0 && bridgeCost(row, last, column, screen) > jumpCost) break;
    last = column;
  }
  return last;
}

// Bytes needed to draw the unchanged cells between columns from and to (both excluded).
size_t AnsiRenderer::bridgeCost(int row, int from, int to, const Screen& screen) const {
  size_t cost = 0;
  Cell previous = screen.cell(row, from);
  for (int column = from + 1; column <= to; ++column) {
    const Cell cell = screen.cell(row, column);
    if (cell.text != previous.text || cell.background != previous.background) {
      cost += kPenChangeCost;
    }
    if (column < to) cost += glyphs_[cell.ch].size();
    previous = cell;
  }
  return cost;
}

void AnsiRenderer::drawCell(int row, int column, const Cell& cell, std::string& out) {
  setPen(cell, out);
  out += glyphs_[cell.ch];
  cursorRow_ = row;
  cursorColumn_ = column + 1;
  // Terminals differ about where the cursor stands after the last column: forget it.
  if (column == Screen::kColumns) cursorRow_ = cursorColumn_ = 0;
}

void AnsiRenderer::moveTo(int row, int column, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  if (cursorRow_ == row && column > cursorColumn_) {
    out += csi(column - cursorColumn_, 'C');
  } else if (cursorRow_ == row) {
    out += csi(column, 'G');
  } else if (column == 1) {
    out += row == 1 ? std::string("\x1b[H") : csi(row, 'H');
  } else {
    out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

void AnsiRenderer::setPen(const Cell& cell, std::string& out) {
  const int text = cell.text & 0x0F;
  const int background = cell.background & 0x07;
  const bool textChanges = text != penText_;
  const bool backgroundChanges = background != penBackground_;
  if (textChanges && backgroundChanges) {
    out += "\x1b[" + std::to_string(textParameter(text)) + ';' +
           std::to_string(backgroundParameter(background)) + 'm';
  } else if (textChanges) {
    out += csi(textParameter(text), 'm');
  } else if (backgroundChanges) {
    out += csi(backgroundParameter(background), 'm');
  }
  penText_ = text;
  penBackground_ = background;
}

}  // namespace varmikon
