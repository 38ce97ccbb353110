// How many bytes the renderer sends over a run of screens, against what drawing only the
// changed cells needs: each changed cell's character, a cursor placement for each run of
// changed cells in a row, a colour change where the colour differs from the cell drawn
// before, and the cursor placed where it stands.

#include <benchmark/benchmark.h>

#include <deque>
#include <fstream>
#include <optional>
#include <string>

#include "terminal/ansi_renderer.h"
#include "screen/console.h"
#include "codepage/cp866.h"
#include "screen/terminal.h"
#include "files/testing/temp_folder.h"
#include "control/run_driver.h"

namespace varmikon {
namespace {

size_t placementCost(int row, int column) {
  return 4 + std::to_string(row).size() + std::to_string(column).size();  // ESC [ r ; c H
}

size_t colourCost(const Cell& cell) {
  return 2 + std::to_string(AnsiRenderer::textParameter(cell.text)).size() + 1 +
         std::to_string(AnsiRenderer::backgroundParameter(cell.background)).size() + 1;
}

// What drawing only the changed cells of this frame needs, in bytes.
size_t changedCellsCost(const Screen& before, const Screen& after, const TerminalCodec& codec,
                        size_t& changedCells, size_t& characterBytes) {
  size_t cost = 0;
  const Cell* pen = nullptr;
  for (int row = 1; row <= Screen::kRows; ++row) {
    bool inRun = false;
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = after.cell(row, column);
      if (cell == before.cell(row, column)) {
        inRun = false;
        continue;
      }
      ++changedCells;
      if (!inRun) cost += placementCost(row, column);
      inRun = true;
      if (!pen || pen->text != cell.text || pen->background != cell.background) {
        cost += colourCost(cell);
      }
      pen = &cell;
      const size_t character = codec.toTerminal(std::string(1, static_cast<char>(cell.ch))).size();
      characterBytes += character;
      cost += character;
    }
  }
  if (after.cursorRow() != before.cursorRow() || after.cursorColumn() != before.cursorColumn()) {
    cost += placementCost(after.cursorRow(), after.cursorColumn());
  }
  return cost;
}

// A terminal that types each answer key by key and draws as the full-screen terminal does:
// a frame when a read begins and after every key typed, none after Enter (the next read
// draws what the dialog shows then). It counts the bytes.
class MeasuringTerminal : public Terminal {
 public:
  explicit MeasuringTerminal(std::deque<std::string> answers)
      : answers_(std::move(answers)), renderer_(codec_) {
    shown_.clear(0, 0);
    shown_.moveCursor(Screen::kRows, Screen::kColumns);  // nothing of the first frame is there
  }

  bool readLine(LineEditor& editor) override {
    frame(editor.screen());
    if (answers_.empty()) return false;
    for (const char c : cp(answers_.front())) {
      if (c == '<') {
        editor.erase();
      } else {
        editor.type(static_cast<unsigned char>(c));
      }
      frame(editor.screen());
    }
    answers_.pop_front();
    editor.finish();
    return true;
  }
  void runCommand(const std::string&) override {}
  void printEnding(const std::string&, const std::string&) override {}

  size_t bytes = 0;
  size_t needed = 0;
  size_t changedCells = 0;
  size_t characterBytes = 0;  // the changed cells' characters alone
  size_t frames = 0;

 private:
  void frame(const Screen& screen) {
    bytes += renderer_.frame(screen).size();
    needed += changedCellsCost(shown_, screen, codec_, changedCells, characterBytes);
    shown_ = screen;
    ++frames;
  }

  std::deque<std::string> answers_;
  TerminalCodec codec_{"UTF-8"};
  AnsiRenderer renderer_;
  Screen shown_;
};

const LineFormat kListLine(R"(3(1X, I2, 2X, A21))");
const LineFormat kTableRow(R"(5X, I3, 3X, F6.3, 3X, F6.2, 3X, F7.1, 3X, F5.1)");
const LineFormat kPrompt(R"(/, 18X, " *?* ВВЕДИТЕ НОМЕР ГОРОДА")");

// A run of screens like the program's: coloured title screens, long lists that scroll,
// prompts with answers typed (with corrections), change questions and a results table.
void showRun(Console& console) {
  console.setBackColor(1);
  console.setTextColor(15);
  console.clearScreen();
  for (int row = 5; row <= 15; ++row) {
    console.setTextPosition(row, 16);
    console.putText(cp("║            ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЁТ ОГРАЖДЕНИЯ          ║"));
  }
  console.setTextPosition(23, 1);
  console.pause(cp(" НАЖМИТЕ ENTER"));
  console.setBackColor(0);
  console.setTextColor(7);
  console.clearScreen();
  const std::string city = cp("Екатеринбург         ");
  for (int page = 0; page < 3; ++page) {
    for (int line = 1; line <= 45; line += 3) {
      console.writeLines(kListLine, {line, city, line + 1, city, line + 2, city});
    }
    console.pause(cp(" ДЛЯ ПРОДОЛЖЕНИЯ НАЖМИТЕ ENTER"));
    console.clearScreen();
  }
  for (int question = 0; question < 6; ++question) {
    console.writeLines(kPrompt);
    std::int32_t number = 0;
    console.readNumber(number);
    console.askChange();
  }
  std::string student = console.readTextLine(80);
  for (int row = 0; row < 30; ++row) {
    console.writeLines(kTableRow, {row + 1, 0.02f * static_cast<float>(row + 1),
                                   17.5f + 0.1f * static_cast<float>(row), 2105.0f, 54.0f});
  }
  console.pause(cp(" РАСЧЁТ ЗАКОНЧЕН"));
}

std::deque<std::string> answers() {
  std::deque<std::string> typed = {"", "", "", ""};
  for (int question = 0; question < 6; ++question) {
    typed.push_back("13<2");
    typed.push_back("1<0");
  }
  typed.push_back("Иванов Иван, ТГВ, 3 курс, группа 31<1");
  typed.push_back("");
  return typed;
}

void reportCounters(benchmark::State& state, const MeasuringTerminal& terminal) {
  state.counters["frames"] = static_cast<double>(terminal.frames);
  state.counters["changed_cells"] = static_cast<double>(terminal.changedCells);
  state.counters["character_bytes"] = static_cast<double>(terminal.characterBytes);
  state.counters["bytes_sent"] = static_cast<double>(terminal.bytes);
  state.counters["bytes_needed"] = static_cast<double>(terminal.needed);
  state.counters["sent_per_needed"] =
      static_cast<double>(terminal.bytes) / static_cast<double>(terminal.needed);
}

void BM_RunOfScreens(benchmark::State& state) {
  std::optional<MeasuringTerminal> terminal;
  for (auto _ : state) {
    terminal.emplace(answers());
    Console console(*terminal);
    showRun(console);
  }
  reportCounters(state, *terminal);
}
BENCHMARK(BM_RunOfScreens);

// The answers of one whole run, a line each, as the whole-run fuzz seed holds them.
std::deque<std::string> roadAnswers() {
  std::ifstream file(std::string(VARMIKON_DATA_DIR) + "/../fuzz/seeds/whole_run_fuzz/road.txt");
  std::deque<std::string> answers;
  for (std::string line; std::getline(file, line);) answers.push_back(line);
  return answers;
}

// The program's own run, from the title screens to the closing screen.
void BM_WholeRun(benchmark::State& state) {
  const std::deque<std::string> answers = roadAnswers();
  if (answers.empty()) {
    state.SkipWithError("no answers for the run");
    return;
  }
  TempFolder folder;
  for (const char* name : {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"}) {
    std::ifstream data(std::string(VARMIKON_DATA_DIR) + "/" + name, std::ios::binary);
    folder.write(name, std::string(std::istreambuf_iterator<char>(data), {}));
  }
  std::optional<MeasuringTerminal> terminal;
  for (auto _ : state) {
    terminal.emplace(answers);
    runProgram(*terminal, folder.path());
  }
  reportCounters(state, *terminal);
  state.SetLabel("road: " + std::to_string(terminal->bytes) +
                 " bytes to the terminal, goal at most 45 kB");
}
BENCHMARK(BM_WholeRun);

// One key typed at a prompt: the echo of a single character.
void BM_OneKeyEcho(benchmark::State& state) {
  Screen screen;
  AnsiRenderer renderer(TerminalCodec("UTF-8"));
  renderer.frame(screen);
  size_t bytes = 0;
  size_t keys = 0;
  for (auto _ : state) {
    screen.put(0x80);  // А, two bytes in UTF-8
    bytes += renderer.frame(screen).size();
    ++keys;
  }
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keys);
}
BENCHMARK(BM_OneKeyEcho);

}  // namespace
}  // namespace varmikon
