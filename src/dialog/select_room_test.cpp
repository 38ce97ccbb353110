/*
 * Plays scripted answers to selectRoom and checks the kept screens, the stored room and the report
 * text. A pass takes three reads, namely the list's pause, the room number and the change
 * question, so the echo of the first pass is on the screen at read 2. The report begins with the
 * building type, followed by the template's head, the room's row and the closing line.
 */
#include "dialog/select_room.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "dialog/testing/expected_sections.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

class SelectRoom : public testing::Test {
 protected:
  void SetUp() override { writeSampleFiles(world.folder); }
  // Queues all answers first, as the stage reads them without returning to the test. On RunEnd the
  // tests take the report from world.
  std::string run(std::vector<std::string> script) {
    for (const auto& line : script) world.terminal.addAnswer(line);
    selectRoom(world.designCase, rooms, world.console, world.report, world.files);
    return world.reportText();
  }

  StageWorld world;
  RoomTable rooms;
};

TEST_F(SelectRoom, ReportGetsBuildingTypeTemplateHeadRowAndClosingLine) {
  EXPECT_EQ(run(answers({kRoomListPauses, {"2", "0"}})), roomSection(kMultiStorey, sampleRoomRow(2)));
  // The row is shorter than a full template line of 10 + 105 characters, so the two lengths cannot
  // be exchanged when counting bytes.
  EXPECT_EQ(sampleRoomRow(2).size(), 101u);
  EXPECT_EQ(world.designCase.roomNumber, 2);
  EXPECT_EQ(world.designCase.room.name, padded("ПОМЕЩЕНИЕ-02", 37));
  EXPECT_EQ(world.designCase.room.indoorTemp, 20.0f);
  EXPECT_EQ(world.designCase.room.vapourPressure, 1285.0f);
  EXPECT_EQ(world.designCase.room.humidityRegime, 2);
}

// A room number with the building-type line expected for it. The pointer refers to one of the
// shared expected lines, so the screen and the report are compared with the same text.
struct BuildingCase {
  int room;
  const std::string* line;
};

class SelectRoomBuildingType : public SelectRoom,
                               public testing::WithParamInterface<BuildingCase> {};

// The type follows from the room number alone: 1 to 3 are multi-storey, 4 to 6 cottages, 7 to 18
// public and 19 to 28 industrial. The cases sit on both sides of each change, such as 3 and 4 or
// 18 and 19.
TEST_P(SelectRoomBuildingType, LineByRoomNumberOnTheScreenAndInTheReport) {
  const int k = GetParam().room;
  const std::string report = run(answers({kRoomListPauses, {std::to_string(k), "0"}}));
  EXPECT_EQ(report, roomSection(*GetParam().line, sampleRoomRow(k)));
  const Screen& echo = world.terminal.screensAtReads.at(2);
  EXPECT_EQ(rowUtf8(echo, 1), std::string(80, ' '));
  // The width is taken from the CP866 form, where one byte is one column; in UTF-8 a Cyrillic
  // letter has two bytes and the range would be too wide.
  EXPECT_EQ(rowUtf8(echo, 2, 1, 9 + static_cast<int>(cp(*GetParam().line).size())),
            std::string(9, ' ') + *GetParam().line);
  // The 9 blanks, 15 characters of text, 37 of name and one more blank make 62 columns. The sample
  // names have two digits, so numbers below 10 need a leading 0.
  EXPECT_EQ(rowUtf8(echo, 3, 1, 62),
            std::string(9, ' ') + " ПОМЕЩЕНИЕ -   " +
                cp866ToUtf8(padded("ПОМЕЩЕНИЕ-" + std::string(k < 10 ? "0" : "") +
                                       std::to_string(k),
                                   37)) +
                " ");
}

// The edges of the building types, which differ from those of the room groups.
INSTANTIATE_TEST_SUITE_P(Edges, SelectRoomBuildingType,
                         testing::Values(BuildingCase{1, &kMultiStorey},
                                         BuildingCase{3, &kMultiStorey}, BuildingCase{4, &kCottage},
                                         BuildingCase{6, &kCottage}, BuildingCase{7, &kPublic},
                                         BuildingCase{8, &kPublic}, BuildingCase{16, &kPublic},
                                         BuildingCase{18, &kPublic}, BuildingCase{19, &kIndustrial},
                                         BuildingCase{28, &kIndustrial}),
                         [](const auto& info) { return caseName("Room", info.param.room); });

TEST_F(SelectRoom, AnyAnswerButZeroShowsTheListAgain) {
  // The passes choose 4, 19, 7 and 3, which belong to different building types except for the last
  // choice being the one reported. A type line left from an earlier pass would show up in the
  // comparison.
  const std::string report =
      run(answers({kRoomListPauses, {"4", "1"}, kRoomListPauses, {"19", "2"}, kRoomListPauses,
                   {"7", "-1"}, kRoomListPauses, {"3", "0"}}));
  EXPECT_EQ(report, roomSection(kMultiStorey, sampleRoomRow(3)));
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  for (size_t pass = 0; pass < 4; ++pass) {
    EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(3 * pass + 1), "ПЕРЕЧЕНЬ ПОМЕЩЕНИЙ"), 0);
  }
  // Read 5 ends the second pass, where room 19 was chosen, so the echo names the industrial type.
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(5), "ПРОМЫШЛЕННОЕ"), 0);
}

TEST_F(SelectRoom, PromptStandsBelowTheList) {
  run(answers({kRoomListPauses, {"2", "0"}}));
  const Screen& asked = world.terminal.screensAtReads.at(1);
  const int prompt = rowHolding(asked, "*?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ");
  ASSERT_GT(prompt, rowHolding(asked, "ПОМЕЩЕНИЕ-28"));
  EXPECT_EQ(rowUtf8(asked, prompt, 1, 45), std::string(18, ' ') + "*?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ");
}

// The room list drawn again from its first row after each refused number.
TEST_F(SelectRoom, RefusedNumbersDrawTheListAgainFromItsFirstRow) {
  // Read 0 is the pause; 29, 0 and -1 are refused at reads 1 to 3 and 28, the highest number, is
  // taken at read 4.
  const std::string report = run(answers({kRoomListPauses, {"29", "0", "-1", "28", "0"}}));
  EXPECT_EQ(report, roomSection(kIndustrial, sampleRoomRow(28)));
  ASSERT_EQ(world.reads(), 6u);
  const Screen& fourth = world.terminal.screensAtReads.at(4);
  EXPECT_EQ(rowHolding(fourth, "ПЕРЕЧЕНЬ ПОМЕЩЕНИЙ"), 3);
  EXPECT_EQ(rowUtf8(fourth, 5, 3, 14), "ПОМЕЩЕНИЕ-01");
  EXPECT_EQ(rowUtf8(fourth, 22, 19, 45), "*?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ");
  // After three refusals there is still one refusal line, directly under the prompt, since each
  // redraw starts from a cleared screen.
  EXPECT_EQ(rowUtf8(fourth, 23, 10, 56), "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 28");
  EXPECT_EQ(fourth.cursorRow(), 24);
}

TEST_F(SelectRoom, TemplateLinesAreCutAt105) {
  std::vector<std::string> lines = sampleTemplate("BASE20", 11);
  lines[0] = std::string(105, 'a') + "bcdef";
  writeTextFile(world.folder, "BASE20", lines);
  const std::string report = run(answers({kRoomListPauses, {"2", "0"}}));
  // The search starts at offset 2, so a line end in the first two bytes is passed over and the one
  // found closes the building-type line.
  const size_t first = report.find("\r\n", 2) + 2;  // after the building-type line
  // The 117 bytes are 10 blanks, the 105 characters that are kept and the line end.
  EXPECT_EQ(report.substr(first, 117), std::string(10, ' ') + std::string(105, 'a') + "\r\n");
}

TEST_F(SelectRoom, TemplateOf10LinesEndsTheRunAfterTheRoomRow) {
  writeTextFile(world.folder, "BASE20", sampleTemplate("BASE20", 10));
  EXPECT_THROW(run(answers({kRoomListPauses, {"2", "0"}})), RunEnd);
  const std::string section = roomSection(kMultiStorey, sampleRoomRow(2));
  // Those 117 bytes are the closing line; the building type, the head and the room's row remain in
  // the report.
  EXPECT_EQ(world.reportText(), section.substr(0, section.size() - 117));
}

TEST_F(SelectRoom, ValuesRenderedByTheNumberRules) {
  std::vector<RoomRow> rows = sampleRooms();
  // Index 4 is room 5, which also makes the expected building type a cottage.
  rows[4].indoorTemp = "-5";
  rows[4].indoorHumidity = "100";
  rows[4].vapourPressure = "";  // a short line: no pressure
  writeRoomFile(world.folder, rows);
  // Whole values print with a bare decimal point, as -5. and 100., and the empty pressure is read
  // as zero and printed as 0.
  EXPECT_EQ(run(answers({kRoomListPauses, {"5", "0"}})),
            roomSection(kCottage, roomRow("ПОМЕЩЕНИЕ-05", " -5.", "100.", "2", "   0.")));
}

}  // namespace
}  // namespace varmikon
