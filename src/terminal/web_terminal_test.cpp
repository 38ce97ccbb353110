#include "terminal/web_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "control/run_driver.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"
#include "screen/console.h"

namespace varmikon {
namespace {

using Kind = PageKey::Kind;

// The page with scripted keys; what the program showed is kept for inspection.
class ScriptedPage : public WebPage {
 public:
  explicit ScriptedPage(std::vector<PageKey> keys) : keys_(keys.begin(), keys.end()) {}

  void show(const PageGrid& grid) override { grids.push_back(grid); }
  PageKey nextKey() override {
    if (keys_.empty()) return {Kind::EndOfInput, ""};
    PageKey key = keys_.front();
    keys_.pop_front();
    return key;
  }
  bool keyWaiting() override { return !keysOneByOne && !keys_.empty(); }
  void showNotice(const std::string& notice) override { notices.push_back(notice); }
  void showTranscript(const std::string& transcript) override {
    transcripts.push_back(transcript);
  }
  void showEnding(const std::string& output, const std::string& error) override {
    standardOutput += output;
    errorLine += error;
  }

  // As a person types: each key comes after the last one was drawn.
  bool keysOneByOne = false;
  std::vector<PageGrid> grids;
  std::vector<std::string> notices;
  std::vector<std::string> transcripts;
  std::string standardOutput;
  std::string errorLine;

 private:
  std::deque<PageKey> keys_;
};

PageKey text(const std::string& utf8) { return {Kind::Text, utf8}; }
const PageKey kErase{Kind::Erase, ""};
const PageKey kEnter{Kind::Enter, ""};
const PageKey kInterrupt{Kind::Interrupt, ""};

std::string firstRow(const PageGrid& grid) { return grid.rows.substr(0, grid.rows.find('\n')); }

TEST(WebTerminal, KeysAreEditedIntoTheLineAndEchoedInTheGrid) {
  ScriptedPage page({text("1"), text("9"), kErase, text("2"), text("Ив"), kEnter});
  page.keysOneByOne = true;
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  EXPECT_EQ(console.readTextLine(5), cp("12Ив") + " ");
  // Before the read, after each key, and after Enter; the grid always shows the echo so far.
  ASSERT_EQ(page.grids.size(), 7u);
  EXPECT_EQ(firstRow(page.grids[2]).substr(0, 3), "19 ");
  EXPECT_EQ(firstRow(page.grids[3]).substr(0, 3), "1  ");
  EXPECT_EQ(firstRow(page.grids[3]).size(), 80u);
  EXPECT_EQ(firstRow(page.grids[5]).substr(0, 6), "12Ив");  // UTF-8 on the page
  EXPECT_EQ(page.grids[5].cursorColumn, 5);
  EXPECT_EQ(page.grids[6].cursorRow, 2);
}

TEST(WebTerminal, KeysThatCameTogetherAreDrawnOnce) {
  // The page has all of them waiting: one drawing before the read, one after Enter.
  ScriptedPage page({text("4"), text("2"), kEnter});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(page.grids.size(), 2u);
}

TEST(WebTerminal, GridHoldsEveryCellWithItsColours) {
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Screen screen;
  screen.clear(7, 1);
  screen.moveCursor(25, 79);
  screen.putColored(static_cast<unsigned char>(cp("╝")[0]), 14, 4);
  screen.moveCursor(3, 7);
  const PageGrid grid = terminal.grid(screen);
  EXPECT_EQ(grid.colours.size(), 2000u);
  EXPECT_EQ(grid.colours[0], static_cast<char>(7 | 1 << 4));
  EXPECT_EQ(grid.colours[1998], static_cast<char>(14 | 4 << 4));
  const std::string lastRow = grid.rows.substr(grid.rows.rfind('\n') + 1);
  EXPECT_EQ(lastRow, std::string(78, ' ') + "╝ ");
  EXPECT_EQ(std::count(grid.rows.begin(), grid.rows.end(), '\n'), 24);
  EXPECT_EQ(grid.cursorRow, 3);
  EXPECT_EQ(grid.cursorColumn, 7);
}

TEST(WebTerminal, EndOfInputEndsTheReadUnlessALineWasStarted) {
  {
    ScriptedPage page({});
    WebTerminal terminal(page, WebTerminal::Input::Replay);
    Console console(terminal);
    std::int32_t number = 0;
    EXPECT_THROW(console.readNumber(number), RunEnd);
  }
  ScriptedPage page({text("7")});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_EQ(number, 7);
}

TEST(WebTerminal, ACommandAtAPauseOnlyGetsTheNotice) {
  ScriptedPage page({text("dir"), kEnter, kEnter});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  ASSERT_EQ(page.notices.size(), 1u);
  EXPECT_EQ(page.notices[0],
            "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser");
  console.pause(cp("НАЖМИТЕ ENTER"));  // an empty line runs nothing
  EXPECT_EQ(page.notices.size(), 1u);
}

TEST(WebTerminal, AReplayedCommandIsNotedInTheTranscript) {
  ScriptedPage page({text("dir"), kEnter});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  ASSERT_EQ(page.transcripts.size(), 2u);
  EXPECT_EQ(page.transcripts[1],
            "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser\n");
  EXPECT_EQ(page.notices.size(), 1u);
}

TEST(WebTerminal, ReplayShowsTheScreenAsATranscriptBeforeEachRead) {
  ScriptedPage page({text("12"), kEnter, text("Да"), kEnter});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  console.writeLines(LineFormat(R"(/, 10X, "ВВЕДИТЕ НОМЕР")"));
  std::int32_t number = 0;
  console.readNumber(number);
  console.readTextLine(2);
  EXPECT_EQ(page.transcripts,
            (std::vector<std::string>{"\n         ВВЕДИТЕ НОМЕР\n",
                                      "\n         ВВЕДИТЕ НОМЕР\n12\n"}));
}

TEST(WebTerminal, KeyboardRunShowsNoTranscript) {
  ScriptedPage page({text("1"), kEnter});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_TRUE(page.transcripts.empty());
}

TEST(WebTerminal, CtrlCEndsTheRunThroughItsOneEndingWithTheReportKept) {
  TempFolder folder;
  ScriptedPage page({text("5"), kInterrupt});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  const int status = runProgram(terminal, folder.path(),
                                [](DesignCase&, ReferenceTables&, Console& console,
                                   ReportFile& report, DataFiles&) {
                                  report.writeLines(LineFormat(R"(1X, "ОТЧЕТ")"));
                                  std::int32_t number = 0;
                                  console.readNumber(number);
                                  report.writeLines(LineFormat(R"(1X, "ДАЛЬШЕ")"));
                                });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(page.errorLine, "varmikon: interrupted (Ctrl-C)");
  EXPECT_EQ(folder.read("OUT"), crlfLines({cp(" ОТЧЕТ")}));
}

TEST(WebTerminal, AFailureLeavesTheScreenAsItStoodAtTheEnding) {
  // What the screen got after the last read is drawn too.
  TempFolder folder;
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  const int status = runProgram(terminal, folder.path(),
                                [](DesignCase&, ReferenceTables&, Console& console, ReportFile&,
                                   DataFiles&) {
                                  console.writeLines(LineFormat(R"(" ОШИБКА В ДАННЫХ")"));
                                  failRun(cp("varmikon: плохие данные"));
                                });
  EXPECT_EQ(status, 1);
  ASSERT_EQ(page.grids.size(), 1u);
  EXPECT_NE(page.grids[0].rows.find("ОШИБКА В ДАННЫХ"), std::string::npos);
  EXPECT_EQ(page.errorLine, "varmikon: плохие данные");
}

TEST(WebTerminal, EndingTextsReachThePageInUtf8) {
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  terminal.printEnding(cp("\n ERROR !!!\n"), cp("varmikon: ошибка"));
  EXPECT_EQ(page.standardOutput, "\n ERROR !!!\n");
  EXPECT_EQ(page.errorLine, "varmikon: ошибка");
}

}  // namespace
}  // namespace varmikon
