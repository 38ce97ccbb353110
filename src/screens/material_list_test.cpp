/*
 * Runs the list over a made-up table on a fake terminal and compares the screens kept at the
 * pauses with rows built here. The fixture fills the table, show goes through all four pages, and
 * page picks the screen of one pause, so show has to run before page. Text is padded in code page
 * 866 and compared in UTF-8.
 */
#include "screens/material_list.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"
#include "refdata/material.h"
#include "screen/console.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

const std::string kBrowseMessage =
    std::string(9, ' ') + "ДЛЯ ПРОДОЛЖЕНИЯ ПРОСМОТРА СПИСКА НАЖМИТЕ \"ENTER\"";  // 57
const std::string kWorkMessage =
    std::string(17, ' ') + "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\"";  // 55
const std::string kBlankRow(80, ' ');

// Padded after the conversion, when a character is one byte: resizing the UTF-8 text would count a
// Cyrillic letter twice. Text longer than length is cut.
std::string stored(const std::string& utf8, size_t length) {
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

std::string materialName(int number) { return "Материал " + std::to_string(number); }
std::string captionText(int group) { return " Подпись группы " + std::to_string(group) + ":"; }

// Material n is named after its number and weighs 1000 + n kg/m³.
class MaterialList : public testing::Test {
 protected:
  MaterialList() {
    for (int n = 1; n <= MaterialTable::kCount; ++n) {
      table.at(n).name = stored(materialName(n), 37);
      // Four digits and the point fill the five columns of the density, so listRow needs no
      // padding in front of the number.
      table.at(n).density = static_cast<float>(1000 + n);
    }
    for (int group = 2; group <= 4; ++group) table.caption(group) = stored(captionText(group), 80);
  }
  void show() { showMaterialList(table, console); }
  const Screen& page(size_t number) const { return terminal.screensAtReads.at(number - 1); }

  MaterialTable table;
  // One empty answer for each page's pause.
  FakeTerminal terminal{{"", "", "", ""}};
  Console console{terminal};
};

// A row of the list as the screen shows it: the name from column 10, the density in
// columns 49-53 and its unit.
std::string listRow(int n) {
  // Nine blanks for 10X, whose first goes to the carriage control. The row adds up to 9 + 37 + 2 +
  // 5 + 9 + 18 = 80 columns.
  return std::string(9, ' ') + cp866ToUtf8(stored(materialName(n), 37)) + "  " +
         std::to_string(1000 + n) + ". кг/м.куб" + std::string(18, ' ');
}

void expectRows(const Screen& screen, int firstScreenRow, int firstRow, int lastRow) {
  for (int n = firstRow; n <= lastRow; ++n) {
    EXPECT_EQ(rowUtf8(screen, firstScreenRow + n - firstRow), listRow(n)) << "row " << n;
  }
}

// A caption line as the screen shows it: characters 2 to 80 in columns 1 to 79.
std::string shownCaption(const std::string& lineUtf8) {
  return cp866ToUtf8(stored(lineUtf8, 80).substr(1)) + " ";
}

TEST_F(MaterialList, FirstPageHasTheTitleAndRows1To9WithoutCaption) {
  show();
  const Screen& screen = page(1);
  EXPECT_EQ(rowUtf8(screen, 1), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 2), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 3),
            "   ПЕРЕЧЕНЬ МАТЕРИАЛОВ , ХАРАКТЕРИСТИКИ КОТОРЫХ ВВЕДЕНЫ В БАЗУ ДАННЫХ" +
                std::string(11, ' '));
  EXPECT_EQ(rowUtf8(screen, 4), kBlankRow);
  expectRows(screen, 5, 1, 9);
  // Nine materials from row 5 on end on row 13. The message follows two blank rows, and the cursor
  // waits on the row below it.
  EXPECT_EQ(rowUtf8(screen, 14), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 15), kBlankRow);
  EXPECT_EQ(rowUtf8(screen, 16), kBrowseMessage + std::string(23, ' '));
  EXPECT_EQ(screen.cursorRow(), 17);
}

struct PageCase {
  size_t page;
  int group;
  int captionRow;  // the page scrolls, so its pause message stands on row 24
  int firstRow;
  int lastRow;
};

TEST_F(MaterialList, LaterPagesShowTheirCaptionFromItsSecondCharacter) {
  const std::string lettered = "ЖПодпись группы 3:";  // its first character is not shown
  table.caption(3) = stored(lettered, 80);
  show();
  // The caption rows count back from the message on row 24. Page 2 has two blank rows and ten
  // materials: 24 - 2 - 10 - 1 = 11. Page 4 has three and fourteen: 24 - 3 - 14 - 1 = 6.
  const PageCase cases[] = {{2, 2, 11, 10, 19}, {3, 3, 13, 20, 27}, {4, 4, 6, 28, 41}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    const Screen& screen = page(c.page);
    EXPECT_EQ(rowUtf8(screen, c.captionRow),
              shownCaption(c.group == 3 ? lettered : captionText(c.group)));
    expectRows(screen, c.captionRow + 1, c.firstRow, c.lastRow);
    // Starts below the last material: on page 2 at 11 + 2 + 19 - 10 = 22.
    for (int row = c.captionRow + 2 + c.lastRow - c.firstRow; row <= 23; ++row) {
      EXPECT_EQ(rowUtf8(screen, row), kBlankRow) << row;
    }
    EXPECT_EQ(rowUtf8(screen, 24),
              c.page < 4 ? kBrowseMessage + std::string(23, ' ')
                         : kWorkMessage + std::string(25, ' '));
    EXPECT_EQ(screen.cursorRow(), 25);
  }
  EXPECT_EQ(terminal.screensAtReads.size(), 4u);
}

TEST_F(MaterialList, DensityIsListedInFiveColumnsWithItsPointAndUnit) {
  const std::pair<float, const char*> cases[] = {
      {1800.0f, " 1800. кг/м.куб"}, {600.0f, "  600. кг/м.куб"}, {75.0f, "   75. кг/м.куб"}};
  for (const auto& [density, shown] : cases) {
    SCOPED_TRACE(shown);
    table.at(1).density = density;
    // A listing takes four answers, so each case has a terminal of its own; on its fresh screen
    // material 1 stands on row 5.
    FakeTerminal answers({"", "", "", ""});
    Console fresh(answers);
    showMaterialList(table, fresh);
    // Column 48 is the second blank of 2X, 49 to 53 hold the number set to the right, 54 to 62 the
    // unit with its blank.
    EXPECT_EQ(rowUtf8(answers.screensAtReads.at(0), 5, 48, 62), shown);
  }
}

TEST_F(MaterialList, PauseMessagesHave57And55Characters) {
  // Counted after cp, since size() of the UTF-8 text gives bytes, not characters.
  EXPECT_EQ(cp(kBrowseMessage).size(), 57u);
  EXPECT_EQ(cp(kWorkMessage).size(), 55u);
  show();
  EXPECT_EQ(rowUtf8(page(1), 16, 1, 57), kBrowseMessage);
  EXPECT_EQ(rowUtf8(page(4), 24, 1, 55), kWorkMessage);
}

}  // namespace
}  // namespace varmikon
