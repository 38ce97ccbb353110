/*
 * Runs the whole construction type stage in a StageWorld fed with typed answers and checks what it
 * leaves behind: the report section, the fields of the design case and the screens at each read. A
 * pass without refusals takes two reads, the type and then the change question, so the answers
 * come in pairs. Only a 1 to the second starts another pass, and the report gets the last type
 * chosen.
 */
#include "dialog/select_construction_type.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "dialog/testing/expected_sections.h"
#include "dialog/testing/stage_world.h"

namespace varmikon {
namespace {

std::string runStage(StageWorld& world, int roomNumber) {
  // Must be set before the stage runs, because DT is looked up by the room's group together with
  // the type.
  world.designCase.roomNumber = roomNumber;
  selectConstructionType(world.designCase, world.console, world.report);
  return world.reportText();
}

struct DtCase {
  int room;
  const char* type;
  const char* element;
  const char* dt;
  // Compared exactly, which works because values such as 2.5 and 4.5 have exact float forms.
  float value;
};

class ConstructionTypeDt : public testing::TestWithParam<DtCase> {};

TEST_P(ConstructionTypeDt, ElementNameAndDtByRoomGroupAndType) {
  const DtCase& c = GetParam();
  // The 0 declines the change, so the stage ends after one pass.
  StageWorld world({c.type, "0"});
  EXPECT_EQ(runStage(world, c.room), constructionSection(c.element, c.dt));
  EXPECT_EQ(world.designCase.dt, c.value);
  EXPECT_EQ(world.designCase.constructionType, std::stoi(c.type));
  EXPECT_EQ(world.designCase.elementName, padded(c.element, 50));
}

const char* const kWall = "НАРУЖНАЯ СТЕНА";
const char* const kRoof = "ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ";
// The report's name for the floor is not the menu's text: the driveways named in the menu are
// absent here.
const char* const kFloor = "ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ";

// The corners of the room groups: 8/9 and 15/16.
INSTANTIATE_TEST_SUITE_P(
    Table, ConstructionTypeDt,
    testing::Values(DtCase{2, "1", kWall, "4.0", 4.0f}, DtCase{1, "2", kRoof, "3.0", 3.0f},
                    DtCase{8, "3", kFloor, "2.0", 2.0f}, DtCase{8, "2", kRoof, "3.0", 3.0f},
                    DtCase{9, "2", kRoof, "4.0", 4.0f}, DtCase{9, "1", kWall, "4.5", 4.5f},
                    DtCase{15, "1", kWall, "4.5", 4.5f}, DtCase{16, "1", kWall, "8.0", 8.0f},
                    DtCase{16, "2", kRoof, "7.0", 7.0f}, DtCase{9, "3", kFloor, "2.5", 2.5f},
                    DtCase{15, "3", kFloor, "2.5", 2.5f}, DtCase{28, "3", kFloor, "2.5", 2.5f},
                    DtCase{28, "2", kRoof, "7.0", 7.0f}),
    [](const auto& info) { return caseName("Room", info.param.room, "Type", info.param.type); });

TEST(ConstructionType, ReportSpellsTheTypeWithALatinH) {
  StageWorld world({"1", "0"});
  const std::string report = runStage(world, 2);
  // Put together from pieces so that the Latin H, which looks just like the Cyrillic letter, can
  // be seen in the source.
  const std::string latin = cp("ТИП КО") + "H" + cp("СТРУКЦИИ");
  EXPECT_NE(report.find(latin), std::string::npos);
  EXPECT_EQ(report.find(cp("ТИП КОНСТРУКЦИИ")), std::string::npos);
}

struct ChangeCase {
  std::vector<std::string> answers;
  const char* element;
  const char* dt;  // room 2 is in group 1
  int menus;       // how often the menu was shown
};

class ConstructionTypeChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(ConstructionTypeChange, OnlyOneAsksForAChange) {
  const ChangeCase& c = GetParam();
  StageWorld world(c.answers);
  EXPECT_EQ(runStage(world, 2), constructionSection(c.element, c.dt));
  // Two reads per menu: three menus take the six answers 2 1, 3 1 and 1 0.
  EXPECT_EQ(world.reads(), 2u * static_cast<size_t>(c.menus));
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
}

// 2 and -1 at the change question end the stage just as 0 does.
INSTANTIATE_TEST_SUITE_P(Answers, ConstructionTypeChange,
                         testing::Values(ChangeCase{{"1", "0"}, kWall, "4.0", 1},
                                         ChangeCase{{"2", "2"}, kRoof, "3.0", 1},
                                         ChangeCase{{"3", "-1"}, kFloor, "2.0", 1},
                                         ChangeCase{
                                             {"2", "1", "3", "1", "1", "0"}, kWall, "4.0", 3}),
                         [](const auto& info) { return caseName(info.param.answers); });

TEST(ConstructionType, FloorThenChangeToWallLeavesTheWallWith36Blanks) {
  StageWorld world({"3", "1", "1", "0"});
  const std::string report = runStage(world, 2);
  // The name field is 50 wide: the wall's name takes 14 and leaves 36 blanks, with nothing left of
  // the longer floor name chosen first.
  EXPECT_NE(report.find(cp("ТИП КОHСТРУКЦИИ - НАРУЖНАЯ СТЕНА") + std::string(36, ' ') + "\r\n"),
            std::string::npos);
  EXPECT_EQ(report.find(cp("ПОДВАЛАМИ")), std::string::npos);
}

TEST(ConstructionType, MenuAndEchoPositions) {
  StageWorld world({"2", "0"});
  runStage(world, 2);
  EXPECT_EQ(world.rowAtRead(0, 6, 18, 44), "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ");
  EXPECT_EQ(world.rowAtRead(0, 8, 18, 57), "- НАРУЖНАЯ СТЕНА                     - 1");
  EXPECT_EQ(world.rowAtRead(0, 9, 18, 57), "- ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ  - 2");
  EXPECT_EQ(world.rowAtRead(0, 10, 18, 57), "- ПЕРЕКРЫТИЕ НАД ПРОЕЗДАМИ,             ");
  EXPECT_EQ(world.rowAtRead(0, 11, 18, 57), "  ХОЛОДНЫМИ ПОДВАЛАМИ И  ПОДПОЛЬЯМИ  - 3");
  // The menu's text ends at row 11 and its closing slash leaves row 12 empty, so the answer is
  // typed on row 13.
  EXPECT_EQ(world.terminal.screensAtReads.at(0).cursorRow(), 13);
  // The echo stands below the menu, with the Cyrillic Н.
  EXPECT_EQ(world.rowAtRead(1, 6, 18, 44), "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ");
  // The answer took row 13 and the echo format opens with a blank line, hence row 15.
  EXPECT_EQ(world.rowAtRead(1, 15, 18, 36), "ТИП КОНСТРУКЦИИ - 2");
  EXPECT_GT(rowHolding(world.terminal.screensAtReads.at(1), "ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ"), 15);
  // The stage leaves the screen cleared.
  EXPECT_EQ(rowHolding(world.console.screen(), "ТИП"), 0);
}

TEST(ConstructionType, RefusedTypesAreAskedAgainUnderTheMenu) {
  StageWorld world({"4", "0", "-1", "3", "0"});
  EXPECT_EQ(runStage(world, 2), constructionSection(kFloor, "2.0"));
  // The fourth read, after three refusals. Rows 14 and 15 hold the first of them, right under the
  // 4 typed on row 13; the later ones go below.
  const Screen& last = world.terminal.screensAtReads.at(3);
  EXPECT_EQ(rowUtf8(last, 6, 18, 44), "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ");
  EXPECT_EQ(rowUtf8(last, 14, 10, 55), "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 3");
  EXPECT_EQ(rowUtf8(last, 15, 18, 44), "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ");
  // One menu only: the refusals did not clear the screen.
  EXPECT_EQ(world.reads(), 5u);
}

}  // namespace
}  // namespace varmikon
