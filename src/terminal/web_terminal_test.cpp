/*
 * Runs the web back end against a scripted page, mostly through a Console, and checks what reached
 * the page: grids drawn, notices, transcripts and ending texts. The keys go in as UTF-8, while the
 * program's side works in code page 866, so cp() wraps the program's texts and the page's are
 * compared as they stand. Each script must hold enough keys for the reads of its test, because an
 * exhausted script reports the end of input.
 */
#include "terminal/web_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "screen/console.h"
#include "terminal/testing/scripted_page.h"

namespace varmikon {
namespace {

TEST(WebTerminal, KeysAreEditedIntoTheLineAndEchoedInTheGrid) {
  ScriptedPage page(
      {typedText("1"), typedText("9"), kEraseKey, typedText("2"), typedText("Ив"), kEnterKey});
  // Makes keyWaiting answer false, so that every key gets a drawing of its own; otherwise keys
  // already queued would share one.
  page.keysOneByOne = true;
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  EXPECT_EQ(console.readTextLine(5), cp("12Ив") + " ");
  // Before the read, after each key, and after Enter; the grid always shows the echo so far.
  ASSERT_EQ(page.grids.size(), 7u);
  // Grid 0 is the empty line before the read, so grid n shows the line after key n: 2 follows the
  // 9, 3 follows the erase and 5 follows the two Cyrillic letters typed as one key.
  EXPECT_EQ(firstRow(page.grids[2]).substr(0, 3), "19 ");
  EXPECT_EQ(firstRow(page.grids[3]).substr(0, 3), "1  ");
  EXPECT_EQ(firstRow(page.grids[3]).size(), 80u);
  // Six bytes for four characters: two digits of one byte and two Cyrillic letters of two bytes
  // each.
  EXPECT_EQ(firstRow(page.grids[5]).substr(0, 6), "12Ив");  // UTF-8 on the page
  // The cursor column counts characters, not bytes: four typed, so it stands on the fifth.
  EXPECT_EQ(page.grids[5].cursorColumn, 5);
  EXPECT_EQ(page.grids[6].cursorRow, 2);
}

TEST(WebTerminal, KeysThatCameTogetherAreDrawnOnce) {
  // The page has all of them waiting: one drawing before the read, one after Enter.
  ScriptedPage page({typedText("4"), typedText("2"), kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  std::int32_t number = 0;
  // After "4" and after "2" a key is still waiting, so neither is drawn; Enter draws without
  // asking.
  console.readNumber(number);
  EXPECT_EQ(number, 42);
  EXPECT_EQ(page.grids.size(), 2u);
}

TEST(WebTerminal, GridHoldsEveryCellWithItsColours) {
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Screen screen;
  screen.clear(7, 1);
  // Column 79 rather than 80 leaves a blank cell after the character, which shows that trailing
  // blanks are kept in the row.
  screen.moveCursor(25, 79);
  screen.putColored(static_cast<unsigned char>(cp("╝")[0]), 14, 4);
  screen.moveCursor(3, 7);
  const PageGrid grid = terminal.grid(screen);
  // One byte per cell and no line feeds, 25 times 80, unlike the rows.
  EXPECT_EQ(grid.colours.size(), 2000u);
  // Text colour 7 with background 1 packs to 7 + 16 = 23.
  EXPECT_EQ(grid.colours[0], static_cast<char>(7 | 1 << 4));
  // Row 25, column 79 is at index 24 * 80 + 78 = 1998.
  EXPECT_EQ(grid.colours[1998], static_cast<char>(14 | 4 << 4));
  const std::string lastRow = grid.rows.substr(grid.rows.rfind('\n') + 1);
  EXPECT_EQ(lastRow, std::string(78, ' ') + "╝ ");
  // Line feeds stand between the rows only, so 25 rows have 24 of them.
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
    // Without any typed text readLine returns false at the end of input, which the console turns
    // into RunEnd.
    EXPECT_THROW(console.readNumber(number), RunEnd);
  }
  ScriptedPage page({typedText("7")});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  std::int32_t number = 0;
  // Here "7" is already in the editor when the input ends, so the line is finished as if Enter had
  // followed.
  console.readNumber(number);
  EXPECT_EQ(number, 7);
}

TEST(WebTerminal, ACommandAtAPauseOnlyGetsTheNotice) {
  ScriptedPage page({typedText("dir"), kEnterKey, kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  ASSERT_EQ(page.notices.size(), 1u);
  EXPECT_EQ(page.notices[0],
            "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser");
  console.pause(cp("НАЖМИТЕ ENTER"));  // an empty line runs nothing
  // The second read only moves the notice on from Shown to OnScreen, which sends nothing to the
  // page.
  EXPECT_EQ(page.notices.size(), 1u);
}

// The notice stays on the screen the dialog shows after the command, and goes with it.
TEST(WebTerminal, ANoticeIsTakenAwayWithTheScreenAfterTheCommand) {
  // The first pause takes "dir" and its Enter, the two later pauses one Enter each.
  ScriptedPage page({typedText("dir"), kEnterKey, kEnterKey, kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  console.pause(cp("НАЖМИТЕ ENTER"));
  ASSERT_EQ(page.notices.size(), 1u);
  // This third read finds the notice already OnScreen and clears it; the second one left it
  // standing.
  console.pause(cp("НАЖМИТЕ ENTER"));
  ASSERT_EQ(page.notices.size(), 2u);
  EXPECT_EQ(page.notices[1], "");
}

TEST(WebTerminal, TheEndingTakesANoticeAway) {
  ScriptedPage page({typedText("dir"), kEnterKey, kInterruptKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  // The interrupt is thrown out of the read after the notice has aged, so it is still on the page
  // when the ending comes.
  EXPECT_THROW(console.pause(cp("НАЖМИТЕ ENTER")), RunEnd);
  ASSERT_EQ(page.notices.size(), 1u);
  terminal.printEnding({}, cp("varmikon: работа прервана (Ctrl-C)"));
  EXPECT_EQ(page.notices, (std::vector<std::string>{page.notices[0], ""}));
}

// Neither reads nor the ending may send an empty notice when none was shown.
TEST(WebTerminal, NoNoticeNoClearing) {
  ScriptedPage page({kEnterKey, kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  console.pause(cp("НАЖМИТЕ ENTER"));
  terminal.printEnding({}, {});
  EXPECT_TRUE(page.notices.empty());
}

// The screen reader gets the screens to read, not every key's echo.
TEST(WebTerminal, OnlyTheScreenAtAReadAndAtTheEndingAreNewScreens) {
  ScriptedPage page({typedText("4"), typedText("2"), kEnterKey});
  page.keysOneByOne = true;
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  std::int32_t number = 0;
  console.readNumber(number);
  terminal.showLastScreen(console.screen());
  std::vector<bool> newScreens;
  for (const PageGrid& grid : page.grids) newScreens.push_back(grid.newScreen);
  // In order: the read begins, "4", "2", Enter, and the last screen drawn again.
  EXPECT_EQ(newScreens, (std::vector<bool>{true, false, false, false, true}));
}

TEST(WebTerminal, AReplayedCommandIsNotedInTheTranscript) {
  ScriptedPage page({typedText("dir"), kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  console.pause(cp("НАЖМИТЕ ENTER"));
  // The first transcript is the screen as the read began, the second the notice with a line feed
  // added.
  ASSERT_EQ(page.transcripts.size(), 2u);
  EXPECT_EQ(page.transcripts[1],
            "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser\n");
  EXPECT_EQ(page.notices.size(), 1u);
}

TEST(WebTerminal, ReplayShowsTheScreenAsATranscriptBeforeEachRead) {
  ScriptedPage page({typedText("12"), kEnterKey, typedText("Да"), kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Replay);
  Console console(terminal);
  console.writeLines(LineFormat(R"(/, 10X, "ВВЕДИТЕ НОМЕР")"));
  std::int32_t number = 0;
  console.readNumber(number);
  console.readTextLine(2);
  // Each transcript is taken before its read, so "12" first appears in the second one, and "Да" in
  // neither, as no read follows it.
  EXPECT_EQ(page.transcripts,
            (std::vector<std::string>{"\n         ВВЕДИТЕ НОМЕР\n",
                                      "\n         ВВЕДИТЕ НОМЕР\n12\n"}));
}

TEST(WebTerminal, KeyboardRunShowsNoTranscript) {
  ScriptedPage page({typedText("1"), kEnterKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  Console console(terminal);
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_TRUE(page.transcripts.empty());
}

TEST(WebTerminal, EndingTextsReachThePageInUtf8) {
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  // Needs no read beforehand: printEnding converts both texts and passes them straight to the
  // page.
  terminal.printEnding(cp("\n ERROR !!!\n"), cp("varmikon: ошибка"));
  EXPECT_EQ(page.standardOutput, "\n ERROR !!!\n");
  EXPECT_EQ(page.errorLine, "varmikon: ошибка");
}

}  // namespace
}  // namespace varmikon
