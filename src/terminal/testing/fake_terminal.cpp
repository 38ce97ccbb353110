/*
 * Plays scripted answers through the line editor, converting each from UTF-8 first so that the
 * editor receives single code page bytes.
 */
#include "terminal/testing/fake_terminal.h"

#include "codepage/cp866.h"

namespace varmikon {

FakeTerminal::FakeTerminal(std::vector<std::string> answers)
    : answers_(answers.begin(), answers.end()) {}

bool FakeTerminal::readLine(LineEditor& editor) {
  // Taken before the answers are checked, so a read that fails for lack of answers also leaves a
  // snapshot.
  screensAtReads.push_back(editor.screen());
  if (answers_.empty()) return false;
  const std::string line = utf8ToCp866(answers_.front());
  answers_.pop_front();
  for (const char c : line) editor.type(static_cast<unsigned char>(c));
  editor.finish();
  return true;
}

std::string rowUtf8(const Screen& screen, int row, int first, int last) {
  return cp866ToUtf8(screen.rowText(row, first, last));
}

}  // namespace varmikon
