#include "screen/console.h"

#include <cctype>

#include "codepage/cp866.h"
#include "notation/field_writer.h"
#include "failure/run_end.h"
#include "notation/typed_number.h"

namespace varmikon {
namespace {

const LineFormat kChangeBox(R"(/, /, 17X, "┌──────────────────────────────────────────────┐",
  /, 17X, "│        ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │",
  /, 17X, "│  ЕСЛИ ДА -  ВВЕДИТЕ 1, ЕСЛИ НЕТ - ВВЕДИТЕ 0  │",
  /, 17X, "└──────────────────────────────────────────────┘", /, /)");

constexpr unsigned char kFormFeed = 0x0C;

std::string trimmedRight(std::string_view text, std::string_view blanks) {
  const size_t end = text.find_last_not_of(blanks);
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

// A typed value as it may appear in an error line: printable and not too long.
std::string shownValue(std::string_view token) {
  std::string shown;
  for (const char c : token.substr(0, 40)) {
    shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  }
  if (token.size() > 40) shown += "...";
  return shown;
}

// Letters or digits of code page 866, as against blanks and box-drawing characters.
bool hasWords(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || (b >= 0x80 && b <= 0xAF) || (b >= 0xE0 && b <= 0xF1)) return true;
  }
  return false;
}

}  // namespace

int Console::setTextColor(int colour) {
  const int previous = textColor_;
  textColor_ = static_cast<std::uint8_t>(colour & 0x0F);
  return previous;
}

int Console::setBackColor(std::int32_t colour) {
  const int previous = backColor_;
  backColor_ = static_cast<std::uint8_t>(((colour % 8) + 8) % 8);
  return previous;
}

void Console::putText(std::string_view text) {
  for (const char c : text) screen_.putColored(static_cast<unsigned char>(c), textColor_, backColor_);
}

void Console::writeLines(const LineFormat& format, std::span<const FieldValue> values) {
  for (const auto& line : formatLines(format, values)) writeLine(line);
}

void Console::writeLine(std::string_view line) {
  const char control = line.empty() ? ' ' : line[0];
  switch (control) {
    case '0':
      if (lineOpen_) screen_.newLine();
      screen_.newLine();
      break;
    case '1':
      // A new page on a printer; on the screen a new line with the form feed blanked.
      screen_.newLine();
      screen_.put(kFormFeed);
      screen_.backspace();
      screen_.put(' ');
      screen_.carriageReturn();
      break;
    case '+':
      screen_.carriageReturn();
      break;
    default:
      if (lineOpen_) screen_.newLine();
      break;
  }
  if (!line.empty()) {
    for (const char c : line.substr(1)) screen_.put(static_cast<unsigned char>(c));
  }
  lineOpen_ = true;
}

void Console::startInput() {
  if (lineOpen_) screen_.newLine();
}

std::string Console::readLine(std::string_view what) {
  const int inputRow = screen_.cursorRow();
  LineEditor editor(screen_);
  if (!terminal_.readLine(editor)) {
    failRun(cp("varmikon: end of input while waiting for ") + std::string(what) +
            promptText(inputRow));
  }
  return editor.text();
}

// The nearest words above the typed line, to name the question in an error line; rows of
// blanks and frame characters only are passed over.
std::string Console::promptText(int inputRow) const {
  for (int row = inputRow - 1; row >= 1; --row) {
    std::string text = trimmedRight(screen_.rowText(row), " ");
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos || !hasWords(text)) continue;
    text = text.substr(start);
    if (text.size() > 60) text = text.substr(0, 60) + "...";
    return " at \"" + shownValue(text) + "\"";
  }
  return {};
}

// Waits past empty lines for a line holding a value.
std::string Console::typedNumberLine(std::string_view what) {
  startInput();
  for (;;) {
    std::string line = readLine(what);
    if (!isBlankLine(line)) {
      lineOpen_ = false;
      return line;
    }
  }
}

void Console::readNumber(std::int32_t& variable) {
  const TypedNumber typed = parseTypedWhole(typedNumberLine("a whole number"));
  if (typed.outcome == TypedNumber::Outcome::Invalid) {
    failRun("varmikon: the answer \"" + shownValue(typed.token) + "\" " + typed.reason +
            promptText(screen_.cursorRow() - 1));
  }
  if (typed.outcome == TypedNumber::Outcome::Value) variable = typed.whole;
}

void Console::readNumber(float& variable) {
  const TypedNumber typed = parseTypedReal(typedNumberLine("a real number"));
  if (typed.outcome == TypedNumber::Outcome::Invalid) {
    failRun("varmikon: the answer \"" + shownValue(typed.token) + "\" " + typed.reason +
            promptText(screen_.cursorRow() - 1));
  }
  if (typed.outcome == TypedNumber::Outcome::Value) variable = typed.real;
}

std::string Console::readTextLine(size_t length) {
  startInput();
  std::string line = readLine("a line of text");
  lineOpen_ = false;
  line.resize(length, ' ');
  return line;
}

void Console::pause(std::string_view message) {
  if (lineOpen_) screen_.newLine();
  for (const char c : message) screen_.put(static_cast<unsigned char>(c));
  screen_.newLine();
  const std::string command = trimmedRight(readLine("the pause line"), " \t");
  if (command.size() >= 2) terminal_.runCommand(command);
}

std::int32_t Console::askChange() {
  writeLines(kChangeBox);
  std::int32_t answer = 0;
  readNumber(answer);
  return answer;
}

void Console::finish() {
  if (lineOpen_) screen_.newLine();
  lineOpen_ = false;
}

}  // namespace varmikon
