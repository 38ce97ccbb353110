// The program's screen model as it stands at the first read, for the browser tests to compare
// the web page's grid with: a JSON object of the 25 rows (UTF-8) and each cell's text and
// background colour. The run then ends as at the end of input. Runs in the folder given.

#include <cstdio>
#include <string>

#include "codepage/cp866.h"
#include "control/run_driver.h"
#include "screen/terminal.h"

namespace {

std::string jsonString(const std::string& utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// Prints the screen at the first read and gives no line.
class ScreenDump : public varmikon::Terminal {
 public:
  bool readLine(varmikon::LineEditor& editor) override {
    if (!dumped_) print(editor.screen());
    dumped_ = true;
    return false;
  }
  void runCommand(const std::string&) override {}
  void printEnding(const std::string&, const std::string&) override {}

 private:
  static void print(const varmikon::Screen& screen) {
    std::string json = "{\"rows\": [";
    for (int row = 1; row <= varmikon::Screen::kRows; ++row) {
      if (row > 1) json += ", ";
      std::string text = screen.rowText(row);
      for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
      }
      json += jsonString(varmikon::cp866ToUtf8(text));
    }
    json += "], \"colours\": [";
    for (int row = 1; row <= varmikon::Screen::kRows; ++row) {
      json += row > 1 ? ", [" : "[";
      for (int column = 1; column <= varmikon::Screen::kColumns; ++column) {
        const varmikon::Cell& cell = screen.cell(row, column);
        if (column > 1) json += ",";
        json += "[" + std::to_string(cell.text) + "," + std::to_string(cell.background) + "]";
      }
      json += "]";
    }
    json += "]}\n";
    std::fputs(json.c_str(), stdout);
  }

  bool dumped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  ScreenDump terminal;
  varmikon::runProgram(terminal, argc > 1 ? argv[1] : ".");
  return 0;
}
