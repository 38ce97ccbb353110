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
  /, 17X, "└──────────────────────────────────────────────┘", /, /)"_format);

// The refusals of a value written with a decimal comma: "0,12" would read as 0, "24,7" as 24.
const LineFormat kFractionWithComma(R"(10X, "*!* ДРОБНУЮ ЧАСТЬ ОТДЕЛЯЙТЕ ТОЧКОЙ: 0.12")"_format);
const LineFormat kWholeWithComma(R"(10X, "*!* ЗДЕСЬ НУЖНО ЦЕЛОЕ ЧИСЛО, БЕЗ ДРОБНОЙ ЧАСТИ")"_format);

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
  screen_.putColoredText(text, textColor_, backColor_);
}

// Each line goes to the screen as soon as it is made, built in the console's one buffer.
void Console::writeLines(const LineFormat& format, std::span<const FieldValue> values) {
  class ToScreen final : public LineSink {
   public:
    explicit ToScreen(Console& console) : console_(console) {}
    void line(std::string_view text) override { console_.writeLine(text); }

   private:
    Console& console_;
  };
  ToScreen toScreen(*this);
  formatEachLine(format, values, lineBuffer_, toScreen);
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
    screen_.putText(line.substr(1));
  }
  lineOpen_ = true;
}

void Console::startInput() {
  if (lineOpen_) screen_.newLine();
}

std::optional<std::string> Console::tryReadLine() {
  LineEditor editor(screen_);
  usersTurn();
  if (!terminal_.readLine(editor)) return std::nullopt;
  return editor.text();
}

std::string Console::readLine(failure_lines::Awaited awaited, std::string_view question) {
  const int inputRow = screen_.cursorRow();
  std::optional<std::string> line = tryReadLine();
  if (!line) {
    failRun(failure_lines::endOfInput(
        awaited, question.empty() ? promptWords(inputRow) : std::string(question)));
  }
  return *line;
}

// The nearest words above the typed line, to name an unnamed question in an error line;
// rows of blanks and frame characters only are passed over.
std::string Console::promptWords(int inputRow) const {
  for (int row = inputRow - 1; row >= 1; --row) {
    const std::string text = screen_.rowText(row);
    if (!hasWords(text)) continue;
    std::string words = questionWords(text);
    if (words.size() > 60) words = words.substr(0, 60) + "...";
    return shownValue(words);
  }
  return {};
}

// Waits past empty lines for a line holding a value.
std::string Console::typedNumberLine(failure_lines::Awaited awaited, const Question& question) {
  startInput();
  for (;;) {
    std::string line = readLine(awaited, question.words);
    if (!isBlankLine(line)) {
      lineOpen_ = false;
      return line;
    }
  }
}

void Console::refuse(std::string_view refusalLine, const Question& question) {
  if (question.askAgain) {
    question.askAgain(refusalLine);
  } else {
    writeLine(refusalLine);
  }
}

// Reads until the answer is not written with a decimal comma; an answer that is no number
// of its kind ends the run.
TypedNumber Console::readTypedNumber(bool whole, const Question& question) {
  using failure_lines::Awaited;
  const Awaited awaited = whole ? Awaited::WholeNumber : Awaited::RealNumber;
  for (;;) {
    const std::string line = typedNumberLine(awaited, question);
    TypedNumber typed = whole ? parseTypedWhole(line) : parseTypedReal(line);
    if (typed.outcome == TypedNumber::Outcome::Invalid) {
      // The typed line stands just above the cursor.
      const std::string words =
          question.words.empty() ? promptWords(screen_.cursorRow() - 1) : question.words;
      const std::string why = failure_lines::numberProblem(typed.problem);
      failRun(failure_lines::badAnswer(shownValue(typed.token), why, words));
    }
    if (typed.outcome != TypedNumber::Outcome::DecimalComma) return typed;
    refuse(formatLines(whole ? kWholeWithComma : kFractionWithComma, {}).front(), question);
  }
}

void Console::readNumber(std::int32_t& variable, const Question& question) {
  const TypedNumber typed = readTypedNumber(true, question);
  if (typed.outcome == TypedNumber::Outcome::Value) variable = typed.whole;
}

void Console::readNumber(float& variable, const Question& question) {
  const TypedNumber typed = readTypedNumber(false, question);
  if (typed.outcome == TypedNumber::Outcome::Value) variable = typed.real;
}

std::string Console::readTextLine(size_t length, std::string_view question) {
  startInput();
  std::string line = readLine(failure_lines::Awaited::TextLine, question);
  lineOpen_ = false;
  line.resize(length, ' ');
  return line;
}

// The message, then one line; a line of two or more characters goes to the terminal's
// command interpreter. The end of input ends the run, normally if endOfInputEnds.
void Console::readPauseLine(std::string_view message, bool endOfInputEnds) {
  if (lineOpen_) screen_.newLine();
  screen_.putText(message);
  screen_.newLine();
  std::optional<std::string> line = tryReadLine();
  if (!line) {
    if (endOfInputEnds) return;
    failRun(failure_lines::endOfInput(failure_lines::Awaited::PauseLine, questionWords(message)));
  }
  const std::string command = trimmedRight(*line, " \t");
  if (command.size() < 2) return;
  usersTurn();
  terminal_.runCommand(command);
}

void Console::pause(std::string_view message) { readPauseLine(message, false); }

void Console::lastPause(std::string_view message) { readPauseLine(message, true); }

std::int32_t Console::askChange() {
  writeLines(kChangeBox);
  const Question question{cp("ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?"), [this](std::string_view refusal) {
                            writeLine(refusal);
                            writeLines(kChangeBox);
                          }};
  std::int32_t answer = 0;
  readNumber(answer, question);
  return answer;
}

void Console::finish() {
  if (lineOpen_) screen_.newLine();
  lineOpen_ = false;
}

}  // namespace varmikon
