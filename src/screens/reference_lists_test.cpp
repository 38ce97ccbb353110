/*
 * Checks the region and room lists column by column on a fake terminal, then the presenting
 * functions on small BASE1 and BASE2 files in a temporary folder. The layout tests fill their
 * tables in memory, so no file takes part in them. The fixture builds its folder, terminal,
 * console and files anew for each test. What a user would see at a pause is taken from
 * screensAtReads, which keeps the screen as it stood at each read, so it can still be checked
 * after a later clear.
 */
#include "screens/reference_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"
#include "refdata/testing/fixed_line.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

// Spelled out instead of calling continueWorkMessage, so that a change of the wording there fails
// a test here. The 18 blanks and the 39 characters after them, the last one a blank, make the 57.
const std::string kMessage =
    std::string(18, ' ') + "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\" ";  // 57 characters
const std::string kBlankRow(80, ' ');

// Converts before padding, because the length counts characters only in code page 866: "Город 1"
// is 7 bytes there but 12 in UTF-8. Padded to 21 it gets 14 blanks; a text longer than the length
// would be cut.
std::string stored(const std::string& utf8, size_t length) {
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

RegionTable regionsNamed() {
  RegionTable table;
  for (int n = 1; n <= RegionTable::kCount; ++n) {
    // The number in each name tells the records apart, so a name shown in the wrong place fails
    // the comparison.
    table.at(n).name = stored("Город " + std::to_string(n), 21);
  }
  return table;
}

RoomTable roomsNamed() {
  RoomTable table;
  for (int n = 1; n <= RoomTable::kCount; ++n) {
    table.at(n).name = stored("Помещение " + std::to_string(n), 37);
  }
  return table;
}

TEST(RegionList, FifteenLinesOfThreeAlignedNames) {
  RegionTable table = regionsNamed();
  // Exactly 21 characters, so the name has no blanks of its own and the gap after it can come only
  // from the format.
  table.at(2).name = stored("Петропавловск-Камчат.", 21);
  FakeTerminal terminal;
  Console console(terminal);
  showRegionList(table, console);
  const Screen& screen = console.screen();
  EXPECT_EQ(rowUtf8(screen, 1), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 2), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 3),
            "   ПЕРЕЧЕНЬ РАЙОНОВ СТРОИТЕЛЬСТВА , ПАРАМЕТРЫ КОТОРЫХ ВВЕДЕНЫ В БАЗУ ДАННЫХ     ");
  EXPECT_EQ(rowUtf8(screen, 4), kBlankRow);
  for (int k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    // Rows 1 to 4 hold the heading and its empty lines. Line k shows records 3k - 2 to 3k, so k =
    // 15 puts 43, 44 and 45 on row 19.
    const int row = 4 + k;
    // The format asks for five blanks before each name, but the first position of a line is not
    // shown. The first name therefore starts in column 5 and the next ones, after full gaps, in 31
    // and 57.
    EXPECT_EQ(rowUtf8(screen, row, 1, 4), "    ");
    EXPECT_EQ(cp(rowUtf8(screen, row, 5, 25)), table.at(3 * k - 2).name);
    EXPECT_EQ(rowUtf8(screen, row, 26, 30), "     ");
    EXPECT_EQ(cp(rowUtf8(screen, row, 31, 51)), table.at(3 * k - 1).name);
    EXPECT_EQ(rowUtf8(screen, row, 52, 56), "     ");
    EXPECT_EQ(cp(rowUtf8(screen, row, 57, 77)), table.at(3 * k).name);
    EXPECT_EQ(rowUtf8(screen, row, 78, 80), "   ");
  }
  EXPECT_EQ(rowUtf8(screen, 5, 31, 51), "Петропавловск-Камчат.");
  EXPECT_EQ(rowUtf8(screen, 19, 57, 77), "Город 45             ");
  // Two empty lines end it; the cursor stays on the last of them.
  for (int row = 20; row <= 22; ++row) EXPECT_EQ(rowUtf8(screen, row), kBlankRow);
  EXPECT_EQ(screen.cursorRow(), 22);
  EXPECT_TRUE(terminal.screensAtReads.empty());  // no pause
}

TEST(RoomList, FourteenLinesOfTwoAlignedNames) {
  RoomTable table = roomsNamed();
  table.at(1).name = stored("Зал", 37);
  // Fills all 37 characters, the widest name the second column has to hold, ending in column 79.
  table.at(4).name = stored("Торговый зал непродовольственного маг", 37);
  FakeTerminal terminal;
  Console console(terminal);
  showRoomList(table, console);
  const Screen& screen = console.screen();
  EXPECT_EQ(rowUtf8(screen, 3),
            "     ПЕРЕЧЕНЬ ПОМЕЩЕНИЙ , ПАРАМЕТРЫ КОТОРЫХ ВВЕДЕНЫ В БАЗУ ДАННЫХ" +
                std::string(15, ' '));
  for (int k = 1; k <= 14; ++k) {
    SCOPED_TRACE(k);
    const int row = 4 + k;
    EXPECT_EQ(rowUtf8(screen, row, 1, 2), "  ");
    EXPECT_EQ(cp(rowUtf8(screen, row, 3, 39)), table.at(2 * k - 1).name);
    EXPECT_EQ(rowUtf8(screen, row, 40, 42), "   ");
    EXPECT_EQ(cp(rowUtf8(screen, row, 43, 79)), table.at(2 * k).name);
    EXPECT_EQ(rowUtf8(screen, row, 80, 80), " ");
  }
  // Three letters, 34 blanks of padding and the three blanks of the gap: 40 columns, from 3 to 42.
  EXPECT_EQ(rowUtf8(screen, 5, 3, 42), "Зал" + std::string(37, ' '));
  EXPECT_EQ(rowUtf8(screen, 6, 43, 79), "Торговый зал непродовольственного маг");
  EXPECT_EQ(rowUtf8(screen, 18, 43, 79), "Помещение 28" + std::string(25, ' '));
  for (int row = 19; row <= 21; ++row) EXPECT_EQ(rowUtf8(screen, row), kBlankRow);
  EXPECT_EQ(screen.cursorRow(), 21);
}

// The files as the loaders read them, with only the names filled in.
class PresentedLists : public testing::Test {
 protected:
  void writeRegions(const std::string& firstName) {
    std::vector<std::string> lines(15, "heading");
    for (int n = 1; n <= RegionTable::kCount; ++n) {
      lines.push_back(FixedLine().at(3, n == 1 ? firstName : "Город " + std::to_string(n)));
    }
    folder.write("BASE1", crlfFile(lines));
  }
  // Here nine lines come before the first record, and the name starts at column 17.
  void writeRooms() {
    std::vector<std::string> lines(9, "heading");
    for (int n = 1; n <= RoomTable::kCount; ++n) {
      lines.push_back(FixedLine().at(17, "Помещение " + std::to_string(n)));
    }
    folder.write("BASE2", crlfFile(lines));
  }

  // The order of these members matters: the console is built on the terminal and the data files on
  // the folder's path, so each must be declared after what it uses.
  TempFolder folder;
  FakeTerminal terminal{{"", "", ""}};
  Console console{terminal};
  DataFiles files{folder.path()};
};

TEST_F(PresentedLists, PauseMessageOf57CharactersIsWrittenOverTheRowUnderTheList) {
  writeRegions("Город 1");
  writeRooms();
  EXPECT_EQ(cp(kMessage).size(), 57u);
  // The list ends with the cursor on row 22, so the message falls on row 23. The 80 letters put
  // there first show that it replaces 57 columns and leaves the other 23 alone.
  console.setTextPosition(23, 1);
  console.putText(std::string(80, 'x'));
  // Back to the top by hand, since a clear would wipe the letters out as well.
  console.setTextPosition(1, 1);
  RegionTable regions;
  presentRegions(regions, console, files);
  EXPECT_EQ(rowUtf8(terminal.screensAtReads.at(0), 23), kMessage + std::string(23, 'x'));
  EXPECT_EQ(terminal.screensAtReads.at(0).cursorRow(), 24);
  console.clearScreen();
  RoomTable rooms;
  presentRooms(rooms, console, files);
  // The pause left the line open, so this list starts a row lower: its message on row 23.
  EXPECT_EQ(rowUtf8(terminal.screensAtReads.at(1), 23), kMessage + std::string(23, ' '));
}

TEST_F(PresentedLists, EveryPresentationReadsTheFileAfresh) {
  writeRegions("Город 1");
  RegionTable regions;
  presentRegions(regions, console, files);
  console.clearScreen();
  writeRegions("Новый город");
  // The same table is passed again, so names kept from the first reading would show up here.
  presentRegions(regions, console, files);
  EXPECT_EQ(regions.at(1).name, stored("Новый город", 21));
  EXPECT_EQ(rowUtf8(terminal.screensAtReads.at(0), 5, 5, 25), "Город 1              ");
  // Row 6, not 5: the first pause left its line open, which moves the second list down by one row.
  EXPECT_EQ(rowUtf8(terminal.screensAtReads.at(1), 6, 5, 25), "Новый город          ");
}

// A terminal whose pause command rewrites BASE1 with another first name.
class EditingTerminal : public FakeTerminal {
 public:
  EditingTerminal(std::vector<std::string> answers, std::function<void()> edit)
      : FakeTerminal(std::move(answers)), edit_(std::move(edit)) {}
  void runCommand(const std::string& command) override {
    // The base class records the command, which the test compares later; the edit follows, while
    // the pause is still going on.
    FakeTerminal::runCommand(command);
    edit_();
  }

 private:
  std::function<void()> edit_;
};

TEST_F(PresentedLists, AOneLetterChangeMadeByACommandAtThePauseIsInTheNextList) {
  writeRegions("Город 1");
  // The first answer is run as a command, and the empty ones only let the pauses end. The command
  // takes a read too, so the test looks at the last screen instead of counting reads.
  EditingTerminal editing({"edit BASE1", "", ""}, [this] { writeRegions("Город 9"); });
  Console typed(editing);
  RegionTable regions;
  presentRegions(regions, typed, files);
  EXPECT_EQ(editing.commands, std::vector<std::string>{"edit BASE1"});
  typed.clearScreen();
  presentRegions(regions, typed, files);
  EXPECT_EQ(regions.at(1).name, stored("Город 9", 21));
  EXPECT_EQ(rowUtf8(editing.screensAtReads.back(), 6, 5, 25), "Город 9              ");
}

TEST_F(PresentedLists, MissingFileEndsTheRunBeforeTheList) {
  RegionTable regions;
  EXPECT_THROW(presentRegions(regions, console, files), RunEnd);
  EXPECT_TRUE(terminal.screensAtReads.empty());
  // Row 3 is where the heading would stand: loading comes before showing, so a failed load leaves
  // the screen empty.
  EXPECT_EQ(rowUtf8(console.screen(), 3), kBlankRow);
}

}  // namespace
}  // namespace varmikon
