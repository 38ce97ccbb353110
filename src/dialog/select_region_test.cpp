/*
 * Plays scripted answers to selectRegion and checks the kept screens, the stored region and the
 * report text. One pass takes three reads: the list's pause, the region number and the change
 * question. In pass p, counted from 0, the number is therefore read 3p + 1 and the echo is on the
 * screen at read 3p + 2. A refused number adds a read and breaks this count.
 */
#include "dialog/select_region.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "dialog/testing/expected_sections.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"

namespace varmikon {
namespace {

// Sample region 12 as the field rules render it.
std::string region12Row() {
  return regionRow("ГОРОД-12", "-42.0", "-35.0", "-31.0", " -3.5", "214", "3");
}

class SelectRegion : public testing::Test {
 protected:
  void SetUp() override { writeSampleFiles(world.folder); }
  // The script is queued in full before the stage starts; a stage that ends with RunEnd skips the
  // return, and the report is then read from world.
  std::string run(std::vector<std::string> script) {
    for (const auto& line : script) world.terminal.addAnswer(line);
    selectRegion(world.designCase, regions, world.console, world.report, world.files);
    return world.reportText();
  }

  StageWorld world;
  RegionTable regions;
};

TEST_F(SelectRegion, ReportGetsTheTemplateHeadTheRowAndTheClosingLine) {
  EXPECT_EQ(run(answers({kRegionListPauses, {"12", "0"}})), regionSection(region12Row()));
  // The row is 82 bytes, so with its line end it takes 84, the length the template tests below
  // count with.
  EXPECT_EQ(region12Row().size(), 82u);
  const Region& region = world.designCase.region;
  EXPECT_EQ(region.name, padded("ГОРОД-12", 21));
  // The design temperature is the third value of the row, the one the sample files call
  // coldestFiveDays. Both temperatures here have exact binary forms, so comparing floats for
  // equality works.
  EXPECT_EQ(region.designOutdoorTemp, -31.0f);
  EXPECT_EQ(region.heatingPeriodTemp, -3.5f);
  EXPECT_EQ(region.heatingPeriodDays, 214);
  EXPECT_EQ(region.humidityZone, 3);
}

TEST_F(SelectRegion, ListThenPromptThenEchoOnACleanScreen) {
  run(answers({kRegionListPauses, {"12", "0"}}));
  const Screen& asked = world.terminal.screensAtReads.at(1);
  EXPECT_NE(rowHolding(asked, "ПЕРЕЧЕНЬ РАЙОНОВ СТРОИТЕЛЬСТВА"), 0);
  const int prompt = rowHolding(asked, "*?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА");
  // Region 45 is the last entry, so a prompt below it is below the whole list.
  ASSERT_GT(prompt, rowHolding(asked, "ГОРОД-45"));
  EXPECT_EQ(rowUtf8(asked, prompt, 1, 56),
            std::string(18, ' ') + "*?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА");
  const Screen& echo = world.terminal.screensAtReads.at(2);
  for (int row = 1; row <= 9; ++row) EXPECT_EQ(rowUtf8(echo, row), std::string(80, ' ')) << row;
  // The name is padded to 21, so the 8 characters of ГОРОД-12 are followed by 13 blanks: 16 + 37 +
  // 13 = 66 columns.
  EXPECT_EQ(rowUtf8(echo, 10, 1, 66),
            std::string(16, ' ') + "РАЙОН СТРОИТЕЛЬСТВА - ГОРОД  ГОРОД-12" + std::string(13, ' '));
  EXPECT_EQ(rowHolding(echo, "ПЕРЕЧЕНЬ"), 0);
  EXPECT_GT(rowHolding(echo, "ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ"), 10);
}

TEST_F(SelectRegion, AnyAnswerButZeroShowsTheListAgainAndTheLastChoiceStays) {
  // Four passes choose 5, 7, 9 and 12, but only the last choice may reach the report. The answers
  // 1, 2 and -1 show that no single value stands for a repeat.
  const std::string report =
      run(answers({kRegionListPauses, {"5", "1"}, kRegionListPauses, {"7", "2"},
                   kRegionListPauses, {"9", "-1"}, kRegionListPauses, {"12", "0"}}));
  EXPECT_EQ(report, regionSection(region12Row()));
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  // Each pass starts on a cleared screen with the list.
  for (size_t pass = 0; pass < 4; ++pass) {
    EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(3 * pass + 1), "ПЕРЕЧЕНЬ РАЙОНОВ"), 0);
  }
  // Read 5 is the change question of the second pass, so the echo shows that pass's region 7.
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(5), "ГОРОД  ГОРОД-07"), 0);
}

TEST_F(SelectRegion, SameRegionMayBeChosenAgain) {
  EXPECT_EQ(run(answers({kRegionListPauses, {"12", "1"}, kRegionListPauses, {"12", "0"}})),
            regionSection(region12Row()));
}

TEST_F(SelectRegion, ListIsReadAfreshAtEveryPass) {
  world.terminal.beforeRead = [&](size_t read) {
    // Passes start at reads 0, 3 and 6. The list of the second pass is loaded before its pause, so
    // read 5 still shows the old name and read 8 the new one.
    if (read != 3) return;  // the second pass's pause: its list has already been read
    std::vector<RegionRow> rows = sampleRegions();
    // Index 11 is region 12, the one chosen in all three passes, so a changed name can come only
    // from the file.
    rows[11].name = "ЯЛТА";
    rows[11].coldestFiveDays = "-6";
    writeRegionFile(world.folder, rows);
  };
  // The file changes while the second list is shown; the third pass reads the new one.
  const std::string report = run(answers({kRegionListPauses, {"12", "1"}, kRegionListPauses,
                                          {"12", "1"}, kRegionListPauses, {"12", "0"}}));
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(5), "ГОРОД  ГОРОД-12"), 0);
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(8), "ГОРОД  ЯЛТА"), 0);
  EXPECT_EQ(report, regionSection(regionRow("ЯЛТА", "-42.0", "-35.0", " -6.0", " -3.5", "214",
                                            "3")));
}

// A refused number draws the stage's screen again from its start: the list from its first
// row, the prompt, the refusal under it. The list is not read again and no pause is asked.
TEST_F(SelectRegion, RefusedNumbersDrawTheListAgainFromItsFirstRow) {
  // Read 0 is the pause; 0, 46 and -3 are refused at reads 1 to 3, 12 is taken at read 4, and read
  // 5 is the change question. The effect of a refusal is seen on the screen of the read after it,
  // hence 2 to 4 below.
  const std::string report = run(answers({kRegionListPauses, {"0", "46", "-3", "12", "0"}}));
  EXPECT_EQ(report, regionSection(region12Row()));
  ASSERT_EQ(world.reads(), 6u);
  for (size_t read = 2; read <= 4; ++read) {  // the number asked a second to fourth time
    SCOPED_TRACE(read);
    const Screen& again = world.terminal.screensAtReads.at(read);
    EXPECT_EQ(rowHolding(again, "ПЕРЕЧЕНЬ РАЙОНОВ СТРОИТЕЛЬСТВА"), 3);
    EXPECT_EQ(rowUtf8(again, 5, 5, 12), "ГОРОД-01");
    EXPECT_EQ(rowUtf8(again, 19, 57, 64), "ГОРОД-45");
    EXPECT_EQ(rowUtf8(again, 23, 19, 56), "*?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА");
    EXPECT_EQ(rowUtf8(again, 24, 10, 56), "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 45");
    EXPECT_EQ(rowHolding(again, "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ"), 0);
    // The cursor is on the same row after one, two or three refusals, because a redraw replaces
    // the earlier refusal and does not add to it.
    EXPECT_EQ(again.cursorRow(), 25);
  }
}

TEST_F(SelectRegion, DecimalCommaDrawsTheListAgainWithItsRefusal) {
  // The fraction is neither cut to 24 nor allowed to end the run: it gets a refusal with its own
  // text and the number is asked again.
  const std::string report = run(answers({kRegionListPauses, {"24,7", "12", "0"}}));
  EXPECT_EQ(report, regionSection(region12Row()));
  const Screen& again = world.terminal.screensAtReads.at(2);
  EXPECT_EQ(rowUtf8(again, 5, 5, 12), "ГОРОД-01");
  EXPECT_EQ(rowUtf8(again, 24, 10, 55), "*!* ЗДЕСЬ НУЖНО ЦЕЛОЕ ЧИСЛО, БЕЗ ДРОБНОЙ ЧАСТИ");
}

TEST_F(SelectRegion, TemplateLinesAreCutAt72AndAnEmptyOneGivesBlanks) {
  std::vector<std::string> lines = sampleTemplate("BASE10", 16);
  lines[0] = std::string(72, 'a') + "bcdef";
  lines[1] = "";
  writeTextFile(world.folder, "BASE10", lines);
  const std::string report = run(answers({kRegionListPauses, {"12", "0"}}));
  // A template line comes out as 10 blanks, 72 characters and a line end, 84 bytes in all. The
  // text after the 72nd character is dropped, and the empty line is filled up to the same width.
  EXPECT_EQ(report.substr(0, 2 * 84), std::string(10, ' ') + std::string(72, 'a') + "\r\n" +
                                          std::string(82, ' ') + "\r\n");
}

TEST_F(SelectRegion, TemplateOf15LinesEndsTheRunAfterTheRegionRow) {
  writeTextFile(world.folder, "BASE10", sampleTemplate("BASE10", 15));
  EXPECT_THROW(run(answers({kRegionListPauses, {"12", "0"}})), RunEnd);
  const std::string section = regionSection(region12Row());
  // The head and the region's row were written before the missing line was needed, and they stay
  // in the report.
  const std::string expected = section.substr(0, section.size() - 84);  // all but line 16
  EXPECT_EQ(world.reportText(), expected);
}

TEST_F(SelectRegion, BadNumberEndsTheRunWithNothingReported) {
  // A word is not refused like a number out of range; it ends the run before the stage has written
  // anything.
  EXPECT_THROW(run(answers({kRegionListPauses, {"да"}})), RunEnd);
  EXPECT_EQ(world.reportText(), "");
}

}  // namespace
}  // namespace varmikon
