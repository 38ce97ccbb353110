#include "terminal/piped_terminal.h"

#include <unistd.h>

#include <cerrno>

#include "codepage/cp866.h"
#include "codepage/utf16_text.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"
#include "terminal/screen_text.h"
#include "terminal/shell_command.h"

namespace varmikon {

PipedTerminal::PipedTerminal(std::FILE* input, std::FILE* output, std::FILE* errors,
                             TerminalCodec codec)
    : input_(input),
      output_(output),
      errors_(errors),
      codec_(std::move(codec)),
      screenText_(codec_),
      fromKeyboard_(isatty(fileno(input)) != 0) {}

std::string_view PipedTerminal::transcript(const Screen& screen) { return screenText_.of(screen); }

bool PipedTerminal::readLine(LineEditor& editor) {
  show(transcript(editor.screen()));
  std::string bytes;
  int c = 0;
  while ((c = nextByte()) != EOF && c != '\n') bytes += static_cast<char>(c);
  if (c == EOF && bytes.empty()) return false;
  refuseUtf16(bytes);
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  editor.type(std::string_view(codec_.fromTerminal(bytes)));
  editor.finish();
  return true;
}

// An answer file saved in UTF-16 would be read as stray bytes, one answer in two lost; it
// shows in its first line or two, before anything is written to the report.
void PipedTerminal::refuseUtf16(const std::string& line) {
  const bool firstLine = linesRead_++ == 0;
  if (fromKeyboard_) return;
  const Utf16Form form = utf16FormOfLine(line, firstLine);
  if (form != Utf16Form::None) failRun(failure_lines::answersInUtf16(iconvName(form)));
}

int PipedTerminal::nextByte() {
  if (answersAt_ == answersEnd_) {
    if (answersEnded_) return EOF;
    // The program would wait here for what it asks: the screen that asks goes out first.
    writeShown();
    ssize_t got = 0;
    do {
      got = ::read(fileno(input_), answers_.data(), answers_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
      answersEnded_ = true;
      return EOF;
    }
    answersAt_ = 0;
    answersEnd_ = static_cast<size_t>(got);
  }
  return static_cast<unsigned char>(answers_[answersAt_++]);
}

// Into the output stream's buffer, which writes out whenever it is full.
void PipedTerminal::show(std::string_view text) {
  if (outputLost_) return;
  if (std::fwrite(text.data(), 1, text.size(), output_) != text.size()) outputLost_ = true;
}

void PipedTerminal::writeShown() {
  if (!outputLost_ && std::fflush(output_) != 0) outputLost_ = true;
}

// An answer file is somebody else's text: a line at a pause is shown, never run. Typed on
// the keyboard of a terminal that cannot place its cursor, the line is the user's own
// command, as on the full screen.
void PipedTerminal::runCommand(const std::string& command) {
  if (fromKeyboard_) {
    writeShown();
    runShellCommand(codec_.messageToTerminal(command), false);
    return;
  }
  const std::string note = cp("(строка паузы \"") + command +
                           cp("\" не выполнена: команды выполняются только с клавиатуры)\n");
  show(codec_.messageToTerminal(note));
}

void PipedTerminal::printEnding(const std::string& standardOutput, const std::string& errorLine) {
  if (!standardOutput.empty()) show(codec_.messageToTerminal(standardOutput));
  writeShown();
  if (!errorLine.empty()) {
    std::fputs((codec_.messageToTerminal(errorLine) + "\n").c_str(), errors_);
    std::fflush(errors_);
  }
}

}  // namespace varmikon
