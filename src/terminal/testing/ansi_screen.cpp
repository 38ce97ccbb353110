/*
 * Feeds terminal output byte by byte through a small state machine and draws the result on a grid.
 * Plain and UTF-8 characters end in put(), which uses the current pen colours and cursor; escape
 * sequences are collected until their final byte and then performed, changing the pen, the cursor
 * or the cells. The state lives in the object, so a character or sequence may be split between two
 * apply() calls. Whatever is not understood is recorded as text instead of stopping the run, so a
 * test can check for it as well as for differences from the model.
 */
#include "terminal/testing/ansi_screen.h"

#include <algorithm>
#include <cstdio>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

std::string hexByte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

std::string codePoint(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

// The program's colour number of a terminal colour 0-7 (red, green, blue count the other way).
constexpr int kProgramColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a terminal should show for a cell of the model: control bytes as blanks.
char32_t expectedCharacter(unsigned char ch) {
  return ch < 0x20 || ch == 0x7F ? U' ' : cp866ToUnicode(ch);
}

}  // namespace

AnsiScreen::AnsiScreen(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(static_cast<size_t>(rows * columns)) {}

// Rows and columns count from 1, as in the terminal's own cursor addresses; with 80 columns, row
// 2, column 1 is index 80. The range is not checked.
const AnsiScreen::Shown& AnsiScreen::cell(int row, int column) const {
  return cells_[static_cast<size_t>((row - 1) * columns_ + (column - 1))];
}

void AnsiScreen::apply(std::string_view bytes) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Ground:
        ground(byte);
        break;
      case State::Utf8:
        utf8(byte);
        break;
      case State::Escape:
        if (byte == '[') {
          sequence_.clear();
          state_ = State::Sequence;
        } else {
          // Only the one byte after ESC is consumed here; anything following it is read as
          // ordinary text.
          unknown_.push_back("ESC " + std::string(1, static_cast<char>(byte)));
          state_ = State::Ground;
        }
        break;
      case State::Sequence:
        sequence(byte);
        break;
    }
  }
}

void AnsiScreen::ground(unsigned char byte) {
  if (byte == 0x1B) {
    state_ = State::Escape;
  } else if (byte < 0x20 || byte == 0x7F) {
    // Line ends, backspace and tab land here too: they are recorded and do not move the cursor.
    unknown_.push_back("control " + hexByte(byte));
  } else if (byte < 0x80) {
    put(byte);
  } else if ((byte & 0xE0) == 0xC0) {
    // The lead byte gives the top bits and the number of continuation bytes still to come.
    // Four-byte forms are not accepted, so their lead byte is recorded as unknown.
    codePoint_ = byte & 0x1F;
    utf8Left_ = 1;
    state_ = State::Utf8;
  } else if ((byte & 0xF0) == 0xE0) {
    codePoint_ = byte & 0x0F;
    utf8Left_ = 2;
    state_ = State::Utf8;
  } else {
    unknown_.push_back("byte " + hexByte(byte));
  }
}

void AnsiScreen::utf8(unsigned char byte) {
  if ((byte & 0xC0) != 0x80) {
    unknown_.push_back("broken UTF-8 before " + hexByte(byte));
    state_ = State::Ground;
    // The byte that broke the character is handled afresh, since it may itself start a character
    // or an escape sequence.
    ground(byte);
    return;
  }
  // Each continuation byte adds six bits: E2 84 96 gives 0x2, then 0x84, then 0x2116.
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--utf8Left_ > 0) return;
  state_ = State::Ground;
  put(codePoint_);
}

void AnsiScreen::sequence(unsigned char byte) {
  // Bytes from 0x40 to 0x7E end a sequence; digits, ';' and '?' lie below that range and are
  // collected.
  if (byte >= 0x40 && byte <= 0x7E) {
    state_ = State::Ground;
    perform(static_cast<char>(byte));
  } else {
    sequence_ += static_cast<char>(byte);
  }
}

// An omitted number is kept as -1, so "5;;7" gives 5, -1, 7 and an empty sequence gives a single
// -1. Other characters, such as '?', are skipped.
std::vector<int> AnsiScreen::parameters() const {
  std::vector<int> values;
  int value = -1;
  for (const char c : sequence_) {
    if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    } else if (c == ';') {
      values.push_back(value);
      value = -1;
    }
  }
  values.push_back(value);
  return values;
}

void AnsiScreen::perform(char final) {
  const std::vector<int> values = parameters();
  // Missing, omitted and zero parameters all count as 1, so "ESC [H" goes to the top left corner.
  const auto value = [&](size_t i) { return i < values.size() && values[i] > 0 ? values[i] : 1; };
  const std::string whole = sequence_ + final;
  if (whole == "?25h" || whole == "?25l") {
    cursorVisible_ = final == 'h';
  } else if (whole == "?1049h" || whole == "?1049l" || whole == "?7h" || whole == "?7l") {
    // Screen switching and line wrap: this terminal has one screen and never wraps.
  } else if (final == 'H' && sequence_.find('?') == std::string::npos) {
    cursorRow_ = std::clamp(value(0), 1, rows_);
    cursorColumn_ = std::clamp(value(1), 1, columns_);
  } else if (final == 'C') {
    cursorColumn_ = std::min(cursorColumn_ + value(0), columns_);
  } else if (final == 'G') {
    cursorColumn_ = std::clamp(value(0), 1, columns_);
  } else if (whole == "2J") {
    // Erasing fills with the current pen colours and leaves the cursor where it is.
    std::fill(cells_.begin(), cells_.end(), Shown{U' ', penText_, penBackground_});
  } else if (final == 'm') {
    graphicRendition();
  } else {
    unknown_.push_back("ESC [" + whole);
  }
}

void AnsiScreen::graphicRendition() {
  for (int parameter : parameters()) {
    // An omitted parameter is -1 and resets the colours just as 0 does, so a bare "ESC [m" works.
    if (parameter <= 0) {
      penText_ = penBackground_ = kDefault;
    } else if (parameter >= 30 && parameter <= 37) {
      penText_ = kProgramColour[parameter - 30];
    } else if (parameter >= 90 && parameter <= 97) {
      // The bright colours are the same eight plus 8: 91 maps through index 1 to 4 and becomes 12.
      penText_ = kProgramColour[parameter - 90] + 8;
    } else if (parameter >= 40 && parameter <= 47) {
      penBackground_ = kProgramColour[parameter - 40];
    } else {
      unknown_.push_back("SGR " + std::to_string(parameter));
    }
  }
}

// Without line wrap the cursor stays on the last column.
void AnsiScreen::put(char32_t ch) {
  cells_[static_cast<size_t>((cursorRow_ - 1) * columns_ + (cursorColumn_ - 1))] =
      Shown{ch, penText_, penBackground_};
  if (cursorColumn_ < columns_) ++cursorColumn_;
}

// Needs a grid of at least Screen::kRows by Screen::kColumns, because cell() is called for every
// position of the model. Cells are compared before the cursor, and the search stops at the first
// mismatch.
std::string AnsiScreen::differenceFrom(const Screen& screen) const {
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& model = screen.cell(row, column);
      const Shown& shown = cell(row, column);
      if (shown.ch != expectedCharacter(model.ch) || shown.text != model.text ||
          shown.background != model.background) {
        return "cell " + std::to_string(row) + "," + std::to_string(column) + ": shows " +
               codePoint(shown.ch) + " in " +
               std::to_string(shown.text) + "/" + std::to_string(shown.background) +
               ", the model holds byte " + hexByte(model.ch) + " in " +
               std::to_string(model.text) + "/" + std::to_string(model.background);
      }
    }
  }
  if (cursorRow_ != screen.cursorRow() || cursorColumn_ != screen.cursorColumn()) {
    return "cursor at " + std::to_string(cursorRow_) + "," + std::to_string(cursorColumn_) +
           ", the model's at " + std::to_string(screen.cursorRow()) + "," +
           std::to_string(screen.cursorColumn());
  }
  return {};
}

}  // namespace varmikon
