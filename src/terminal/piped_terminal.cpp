#include "terminal/piped_terminal.h"

#include "codepage/cp866.h"

namespace varmikon {

PipedTerminal::PipedTerminal(std::FILE* input, std::FILE* output, std::FILE* errors,
                             TerminalCodec codec)
    : input_(input), output_(output), errors_(errors), codec_(std::move(codec)) {}

std::string PipedTerminal::transcript(const Screen& screen) const {
  std::string text;
  size_t upToLastText = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = codec_.toTerminal(screen.rowText(row));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
    if (!line.empty()) upToLastText = text.size();
  }
  text.resize(upToLastText);
  return text;
}

bool PipedTerminal::readLine(LineEditor& editor) {
  const std::string screen = transcript(editor.screen());
  std::fwrite(screen.data(), 1, screen.size(), output_);
  std::fflush(output_);
  std::string bytes;
  int c = 0;
  while ((c = std::fgetc(input_)) != EOF && c != '\n') bytes += static_cast<char>(c);
  if (c == EOF && bytes.empty()) return false;
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  for (const char ch : codec_.fromTerminal(bytes)) editor.type(static_cast<unsigned char>(ch));
  editor.finish();
  return true;
}

// An answer file is somebody else's text: a line at a pause is shown, never run.
void PipedTerminal::runCommand(const std::string& command) {
  const std::string note = cp("(строка паузы \"") + command +
                           cp("\" не выполнена: команды выполняются только с клавиатуры)\n");
  std::fputs(codec_.messageToTerminal(note).c_str(), output_);
  std::fflush(output_);
}

void PipedTerminal::printEnding(const std::string& standardOutput, const std::string& errorLine) {
  if (!standardOutput.empty()) std::fputs(codec_.messageToTerminal(standardOutput).c_str(), output_);
  std::fflush(output_);
  if (!errorLine.empty()) {
    std::fputs((codec_.messageToTerminal(errorLine) + "\n").c_str(), errors_);
    std::fflush(errors_);
  }
}

}  // namespace varmikon
