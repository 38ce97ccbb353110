#pragma once
// A terminal for tests: scripted answer lines in, the screen kept for inspection.

#include <deque>
#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/terminal.h"

namespace varmikon {

class FakeTerminal : public Terminal {
 public:
  // Answers in UTF-8, as typed; each becomes one line in code page 866.
  explicit FakeTerminal(std::vector<std::string> answers = {});

  void addAnswer(const std::string& utf8) { answers_.push_back(utf8); }
  bool readLine(LineEditor& editor) override;
  void runCommand(const std::string& command) override { commands.push_back(command); }
  void restore() override { ++restored; }
  void printEnding(const std::string& standardOutput, const std::string& errorLine) override {
    printedOutput += standardOutput;
    printedError += errorLine;
  }

  size_t answersLeft() const { return answers_.size(); }
  // A snapshot of the screen taken at every read, as the student saw it while typing.
  std::vector<Screen> screensAtReads;
  std::vector<std::string> commands;
  int restored = 0;
  std::string printedOutput;
  std::string printedError;

 private:
  std::deque<std::string> answers_;
};

// The text of a screen row in UTF-8, columns first to last, for comparing with the texts
// as they are written in the sources.
std::string rowUtf8(const Screen& screen, int row, int first = 1, int last = Screen::kColumns);

}  // namespace varmikon
