/*
 * Checks runProgram and runResults against a fake terminal and a temporary folder. The RunProgram
 * tests pass a short stage sequence of their own, so that scripted answers or a throw decide the
 * ending without the real dialog; the checks then read the status, the printed texts and the file
 * OUT. The RunResultsTest fixture calls the results stage directly, so there a RunEnd reaches the
 * test itself.
 */
#include "control/run_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "calc/testing/calc_case.h"
#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// Ten blanks, then three characters: "one" becomes a line of 13 characters.
const LineFormat kLine(R"(10X, A3)");
const LineFormat kPrompt(R"(1X, "ВВЕДИТЕ")");

// A stage sequence that writes two report lines, then asks a whole number.
void twoLinesThenANumber(DesignCase& designCase, ReferenceTables&, Console& console,
                         ReportFile& report, DataFiles&) {
  report.writeLines(kLine, {std::string("one")});
  report.writeLines(kLine, {std::string("two")});
  console.writeLines(kPrompt);
  // The answer decides how far the sequence gets: 2 goes on to the third line, while 1.5 or no
  // answer throws here and leaves two lines in OUT.
  console.readNumber(designCase.roomNumber);
  report.writeLines(kLine, {std::string("end")});
}

TEST(RunProgram, NormalEndClosesTheReportWithAllItsLines) {
  TempFolder folder;
  FakeTerminal terminal({"2"});
  EXPECT_EQ(runProgram(terminal, folder.path(), twoLinesThenANumber), 0);
  EXPECT_EQ(folder.read("OUT"), crlfLines({"          one", "          two", "          end"}));
  EXPECT_EQ(terminal.restored, 1);
  EXPECT_EQ(terminal.printedError, "");
}

TEST(RunProgram, BadNumberEndsWithStatus1AndTheLinesWrittenBefore) {
  TempFolder folder;
  FakeTerminal terminal({"1.5"});
  EXPECT_EQ(runProgram(terminal, folder.path(), twoLinesThenANumber), 1);
  EXPECT_EQ(folder.read("OUT"), crlfLines({"          one", "          two"}));
  EXPECT_EQ(terminal.restored, 1);
  EXPECT_NE(cp866ToUtf8(terminal.printedError).find("ответ \"1.5\" - не целое число"), std::string::npos)
      << terminal.printedError;
}

TEST(RunProgram, EndOfInputEndsWithStatus1) {
  TempFolder folder;
  FakeTerminal terminal;
  EXPECT_EQ(runProgram(terminal, folder.path(), twoLinesThenANumber), 1);
  EXPECT_NE(cp866ToUtf8(terminal.printedError).find("ввод закончился"), std::string::npos);
  EXPECT_EQ(folder.read("OUT"), crlfLines({"          one", "          two"}));
}

TEST(RunProgram, StopDecidedByAStagePrintsItsTextWithItsStatus) {
  TempFolder folder;
  FakeTerminal terminal;
  const auto stop = [](DesignCase&, ReferenceTables&, Console&, ReportFile& report,
                       DataFiles&) {
    report.writeLines(kLine, {std::string("abc")});
    throw RunEnd(1, "degree-days out of range", " ERROR !!!\n");
  };
  EXPECT_EQ(runProgram(terminal, folder.path(), stop), 1);
  EXPECT_EQ(terminal.printedOutput, " ERROR !!!\n");
  EXPECT_EQ(folder.read("OUT"), crlfLines({"          abc"}));
}

TEST(RunProgram, ReportThatCannotBeCreatedEndsTheRunBeforeAnythingIsShown) {
  TempFolder folder;
  // A folder named OUT takes the report's place, so opening the report fails ahead of the stages;
  // the answer 2 is never asked for and no screen is recorded.
  std::filesystem::create_directory(folder.file("OUT"));
  FakeTerminal terminal({"2"});
  EXPECT_EQ(runProgram(terminal, folder.path(), twoLinesThenANumber), 1);
  EXPECT_TRUE(terminal.screensAtReads.empty());
  EXPECT_NE(terminal.printedError.find(cp("не обычный файл")), std::string::npos);
}

}  // namespace
}  // namespace varmikon

namespace varmikon {
namespace {

TEST(RunProgram, FaultOfTheProgramEndsTheRunTheSameWay) {
  TempFolder folder;
  FakeTerminal terminal;
  const auto faulty = [](DesignCase&, ReferenceTables&, Console&, ReportFile& report,
                         DataFiles&) {
    report.writeLine("kept");
    // Not a RunEnd, so it falls to the std::exception handler, which puts its own wording before
    // this text. The line written earlier must still reach OUT through the close after the
    // handlers.
    throw std::logic_error("bad format");
  };
  EXPECT_EQ(runProgram(terminal, folder.path(), faulty), 1);
  EXPECT_EQ(terminal.restored, 1);
  EXPECT_NE(cp866ToUtf8(terminal.printedError).find("внутренняя ошибка программы: bad format"), std::string::npos);
  EXPECT_EQ(folder.read("OUT"), "kept\r\n");
}

}  // namespace
}  // namespace varmikon

namespace varmikon {
namespace {

// The results stage on the road of one run: the search stops at AD .06.
class RunResultsTest : public testing::Test {
 protected:
  // The order of the members matters: the report needs the folder, and the console needs the
  // terminal.
  TempFolder folder;
  ReportFile report{folder.file("OUT")};
  ReferenceTables tables{{}, {}, testMaterials()};
  // One empty answer, for the pause of the closing screen.
  FakeTerminal terminal{{""}};
  Console console{terminal};
  DesignCase designCase = roadCase();
};

TEST_F(RunResultsTest, InsulationKeepsTheThicknessFoundAndTheClosingScreenWaits) {
  runResults(designCase, tables, console, report);
  // AD grows in steps of .02, so it is compared with a tolerance; layer 1 is not the insulation
  // and must keep its exact value.
  EXPECT_NEAR(designCase.layer(2).thickness, 0.06, 1e-6);
  EXPECT_EQ(designCase.layer(1).thickness, 0.38f);
  ASSERT_EQ(terminal.screensAtReads.size(), 1u);
  // Columns 12 to 49 are 38 characters: 11 blanks, 15 of text and 12 blanks.
  EXPECT_EQ(rowUtf8(terminal.screensAtReads[0], 11, 12, 49),
            "           РАСЧЕТ ЗАКОНЧЕН            ");
}

// Degree-days of 13000, (20 - 0) × 650, stop the run before the closing screen.
TEST_F(RunResultsTest, DegreeDayStopShowsNoClosingScreen) {
  designCase.region.heatingPeriodTemp = 0;
  designCase.region.heatingPeriodDays = 650;
  EXPECT_THROW(runResults(designCase, tables, console, report), RunEnd);
  EXPECT_TRUE(terminal.screensAtReads.empty());
  // Row 11 would hold the closing text, so its 80 columns must still be blank.
  EXPECT_EQ(rowUtf8(console.screen(), 11), std::string(80, ' '));
}

}  // namespace
}  // namespace varmikon
