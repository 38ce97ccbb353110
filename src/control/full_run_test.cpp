// A full run of the program as a process on piped answers, from the first question to the
// finished report, and the degree-day stop.

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"
#include "control/testing/process_run.h"
#include "control/testing/road_of_one_run.h"

namespace varmikon {
namespace {

std::vector<std::string> reportLines(const std::string& report) {
  std::vector<std::string> lines;
  for (size_t start = 0; start < report.size();) {
    const size_t end = report.find("\r\n", start);
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The road with another answer to one question.
std::string roadWith(const std::string& question, const std::string& answer) {
  std::string text;
  for (const auto& step : roadOfOneRun()) text += (step.question == question ? answer : step.line) + "\n";
  return text;
}

class FullRun : public testing::Test {
 protected:
  void SetUp() override { copyShippedData(folder.path()); }
  TempFolder folder;
};

// Gorky (TN -30, TOT -4.1, ZOT 218), tв 20, DT 4, conditions B: silicate brick .38 m
// (λ .87), mineral wool (λ .07), mortar .02 m (λ .93).
// R0 = 1/8.7 + .0453 + .38/.87 + .02/.93 = .618530; RTR = 50 / 34.8 = 1.437.
// AD .02: RK .904244, TPOV 13.64; .04: RK 1.189958, TPOV 15.17; .06: RK 1.475672, surface
// 3.89 below the air: the search ends. GSOT = (20 + 4.1) * 218 = 5253 (24.0999999 * 218 is
// cut), Rэк 1.8 (wall, group 1, 5000), ADU = .06 + (1.8 - 1.475672) * .07 = .0827.
TEST_F(FullRun, NormalEndWithTheCompleteReport) {
  const ProcessResult result = runProgramProcess(folder.path(), roadAnswers());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  const std::vector<std::string> lines = reportLines(folder.read("OUT"));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kRoadReportLines));
  EXPECT_EQ(lines[116], cp("           R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =  1.476(м.кв С)/Вт"));
  EXPECT_EQ(lines[126], cp("           ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 5253"));
  EXPECT_EQ(lines[129], cp("           Rэк =  1.800 [(м.кв С)/Вт]"));
  EXPECT_EQ(lines[131], cp("           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .08 [м]"));
  // The closing screen was shown while its pause waited.
  const size_t closing = result.output.rfind("РАСЧЕТ ЗАКОНЧЕН");
  ASSERT_NE(closing, std::string::npos);
  EXPECT_NE(result.output.find("PEЗУЛЬТАТ - В ФАЙЛЕ OUT.  HАЖМИТЕ \" ENTER \"", closing),
            std::string::npos);
}

// Ashkhabad (TN -11, TOT 3.5, ZOT 118), tв 20: GSOT = 16.5 * 118 = 1947, below the first
// column of the economic tables. Zone 3 with regime 2 gives conditions A, and the first
// thickness already meets DT: one row. The report ends with the GSOT line: 82 lines before
// the results, then 5 + 4 + 10 + 1 + 1 + 3 + 5 + 2 + 3 + 6 + 2 + 1.
TEST_F(FullRun, DegreeDayStopEndsAfterTheGsotLine) {
  const ProcessResult result = runProgramProcess(folder.path(), roadWith("region number", "4"));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("GSOT = 1947"), std::string::npos) << result.errors;
  ASSERT_GE(result.output.size(), 12u);
  EXPECT_EQ(result.output.substr(result.output.size() - 12), " ERROR !!!\r\n");
  EXPECT_EQ(result.output.find("РАСЧЕТ ЗАКОНЧЕН"), std::string::npos);
  const std::vector<std::string> lines = reportLines(folder.read("OUT"));
  ASSERT_EQ(lines.size(), 125u);
  EXPECT_EQ(lines.back(), cp("           ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 1947"));
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The insulation layer (2) named in the change loop is refused, then layer 3 gets .05 m.
// Its thickness stays for the calculation to find, so RK counts the layers of the table:
// R0 = 1/8.7 + .0453 + .38/.87 + .05/.93 = .114943 + .0453 + .436782 + .053763 = .650788;
// AD .02: RK .936502; .04: 1.222217; .06: 1.507931 >= RTR 1.437, the search ends there.
// Had the typed .5 m been kept for the insulation, RK would have counted .56 m of wool.
TEST_F(FullRun, InsulationLayerNamedInTheChangeLoopIsRefusedAndRkAgreesWithTheLayerTable) {
  const ProcessResult result =
      runProgramProcess(folder.path(), roadWith("thickness change", "1\n2\n3\n0.05\n0"));
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_NE(result.output.find("*!* СЛОЙ 2 - УТЕПЛИТЕЛЬ, ЕГО ТОЛЩИНУ РАССЧИТЫВАЕТ ПРОГРАММА"),
            std::string::npos);
  const std::string report = folder.read("OUT");
  EXPECT_NE(report.find(cp("│  1  силикатного (сплошного)                │     .38   │")),
            std::string::npos);
  EXPECT_NE(report.find(cp("│  2  прошивные                              │     .06   │")),
            std::string::npos);
  EXPECT_NE(report.find(cp("│  3  Раствор цементно-песчаный              │     .05   │")),
            std::string::npos);
  EXPECT_NE(report.find(cp("RK  =  1.508(м.кв С)/Вт")), std::string::npos);
}

// An answer file is not trusted: a line at a pause is shown in the transcript, never run.
TEST_F(FullRun, PipedLinesAtThePausesRunNoCommands) {
  const ProcessResult plain = runProgramProcess(folder.path(), roadAnswers());
  ASSERT_EQ(plain.status, 0) << plain.errors;
  const std::string plainReport = folder.read("OUT");
  std::string answers;
  size_t pauses = 0;
  for (const auto& step : roadOfOneRun()) {
    const bool pause = step.kind == RoadAnswer::Kind::Pause;
    if (pause) ++pauses;
    answers += (pause ? "touch PWNED" + std::to_string(pauses) : step.line) + "\n";
  }
  const ProcessResult result = runProgramProcess(folder.path(), answers);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.errors, "");
  for (size_t k = 1; k <= pauses; ++k) {
    EXPECT_FALSE(folder.exists("PWNED" + std::to_string(k))) << k;
  }
  EXPECT_EQ(occurrences(result.output, "не выполнена: команды выполняются только с клавиатуры"),
            pauses);
  EXPECT_NE(result.output.find("(строка паузы \"touch PWNED1\" не выполнена"), std::string::npos);
  EXPECT_EQ(folder.read("OUT"), plainReport);
}

TEST_F(FullRun, SecondRunReplacesTheFirstReport) {
  ASSERT_EQ(runProgramProcess(folder.path(), roadWith("region number", "4")).status, 1);
  const ProcessResult second = runProgramProcess(folder.path(), roadAnswers());
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(reportLines(folder.read("OUT")).size(), static_cast<size_t>(kRoadReportLines));
}

}  // namespace
}  // namespace varmikon
