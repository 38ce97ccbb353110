#pragma once
// What a stage test drives a stage with: scripted answers, the console, the report and the
// data files in a fresh folder.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "screen/console.h"
#include "files/data_files.h"
#include "files/report_file.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"
#include "model/design_case.h"

namespace varmikon {

// The fake terminal with a hook run before each read, to change a file amid the dialog.
class HookedTerminal : public FakeTerminal {
 public:
  using FakeTerminal::FakeTerminal;
  bool readLine(LineEditor& editor) override {
    if (beforeRead) beforeRead(screensAtReads.size());
    return FakeTerminal::readLine(editor);
  }
  // Called with the number of the read about to happen, counted from 0.
  std::function<void(size_t)> beforeRead;
};

struct StageWorld {
  explicit StageWorld(std::vector<std::string> answers = {})
      : terminal(std::move(answers)), report(folder.file("OUT")), files(folder.path()) {}

  // The report as it stands, closed first so that every line is in it.
  std::string reportText() {
    report.close();
    return folder.read("OUT");
  }
  // A screen row as the student saw it at the read-th read (counted from 0), in UTF-8.
  std::string rowAtRead(size_t read, int row, int first = 1, int last = Screen::kColumns) const {
    return rowUtf8(terminal.screensAtReads.at(read), row, first, last);
  }
  size_t reads() const { return terminal.screensAtReads.size(); }

  TempFolder folder;
  HookedTerminal terminal;
  Console console{terminal};
  ReportFile report;
  DataFiles files;
  DesignCase designCase;
};

// Answer lines put together from parts, in order.
inline std::vector<std::string> answers(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A text in code page 866, cut or padded with blanks to n characters.
std::string padded(const std::string& utf8, size_t n);

// The text standing on the screen from row and column on, as many characters as
// `expected` has, in UTF-8: compared with `expected`, it shows where the text stands.
std::string textAt(const Screen& screen, int row, int column, const std::string& expected);

// The first row of the screen whose text holds `utf8`, or 0.
int rowHolding(const Screen& screen, const std::string& utf8);

}  // namespace varmikon
