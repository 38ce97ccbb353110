// Handed-in reports checked against their own inputs: the examples as the program writes
// them, and the same reports with one edit planted each.

#include "review/report_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "report/report_reader.h"
#include "review/verdict_line.h"

namespace varmikon {
namespace {

const char* const kExampleFiles[] = {"moscow-brick-wall.txt", "novosibirsk-cottage-attic.txt",
                                     "kiev-school-basement-floor.txt",
                                     "irkutsk-office-aerated-concrete-wall.txt"};

const ReferenceData& shippedData() {
  static const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  return data;
}

// The differences in UTF-8, for readable failures.
struct ShownDifference {
  std::string quantity, printed, recomputed;
};

std::vector<ShownDifference> shown(const ReportCheck& check) {
  std::vector<ShownDifference> differences;
  for (const auto& d : check.differences) {
    differences.push_back(
        {cp866ToUtf8(d.quantity), cp866ToUtf8(d.printed), cp866ToUtf8(d.recomputed)});
  }
  return differences;
}

std::string listed(const std::vector<ShownDifference>& differences) {
  std::string text;
  for (const auto& d : differences)
    text += d.quantity + ": " + d.printed + " / " + d.recomputed + "\n";
  return text;
}

class ExampleReport : public testing::TestWithParam<const char*> {};

TEST_P(ExampleReport, IsConsistentAndComplete) {
  const ReportCheck check = checkReport(exampleReport(GetParam()), &shippedData());
  EXPECT_TRUE(check.report.complete());
  EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
}

TEST_P(ExampleReport, IsConsistentWithoutTheDataFiles) {
  const ReportCheck check = checkReport(exampleReport(GetParam()), nullptr);
  EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReport, testing::ValuesIn(kExampleFiles),
                         [](const auto& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// One edit planted in the report of moscow-brick-wall.txt, and the difference that must
// name it: the quantity, what the report prints and what its inputs give.
struct PlantedEdit {
  const char* name;
  std::string (*edit)(const std::string& report);
  ShownDifference expected;
};

void PrintTo(const PlantedEdit& edit, std::ostream* out) { *out << edit.name; }

const std::string kMoscow = "moscow-brick-wall.txt";

const PlantedEdit kPlantedEdits[] = {
    // ADU = .06 + (1.6 - 1.555) * .064 = .0629.
    {"one digit of ADU",
     [](const std::string& report) {
       return withReportLine(report, "           РЕКОМЕНДУЕМАЯ",
                             "           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .07 [м]");
     },
     {"ADU", ".07", ".06"}},
    // RK at .04 is .617 + .625 = 1.242, short of RTR 1.264: the row is written, the search
    // goes on. Its surface is 18 - 44 / (1.242 * 8.7) = 13.9 °C: 13, E 1497, and the room
    // air of 1135 Pa would have 100 * 1135 / 1497 = 75.8 % there.
    {"a surface row removed",
     [](const std::string& report) { return withoutReportLine(report, "           │    .04"); },
     {"строка таблицы температур AD = .04", "нет строки", "13 1497. 76."}},
    // λ .71 for the inner brick: R0 = .160243 + .25 / .71 + .12 / .81 = .660504, and .04 m of
    // wool already gives RK 1.2855 above RTR 1.2644.
    {"a material's conductivity changed",
     [](const std::string& report) {
       const std::string row = reportLineStarting(report, "           │  1 │");
       return withReportLine(
           report, "           │  1 │",
           row.substr(0, row.find(".810")) + ".710" + row.substr(row.find(".810") + 4));
     },
     {"AD (слой 2)", ".06", ".04"}},
    {"another city's row pasted in",
     [](const std::string& report) {
       return withReportLine(
           report, "          │Москва",
           reportLineStarting(exampleReport("kiev-school-basement-floor.txt"), "          │Киев"));
     },
     {"TN", "-26.0", "-22.0"}},
    // 12 °C has 1403 Pa in the saturation table; no surface temperature gives 1404.
    {"E off the saturation table",
     [](const std::string& report) {
       return withReportLine(
           report, "           │    .02",
           "           │    .02   │     12    │         1404.         │    81.  │");
     },
     {"E (AD = .02)", "1404.", "1403."}},
    // 100 * 1135 / 1403 = 80.9: 81 %, whatever the surface temperature within the degree.
    {"FVP against its own E",
     [](const std::string& report) {
       return withReportLine(
           report, "           │    .02",
           "           │    .02   │     12    │         1403.         │    80.  │");
     },
     {"FVP (AD = .02)", "80.", "81."}},
    // 12 °C would need E 1403 in the same row.
    {"TPOV with its E unchanged",
     [](const std::string& report) {
       return withReportLine(
           report, "           │    .04",
           "           │    .04   │     12    │         1497.         │    76.  │");
     },
     {"TPOV (AD = .04)", "12", "13"}},
    // The search stops at the thickness of its last row, .06, which the layer table prints.
    {"the last surface row removed",
     [](const std::string& report) { return withoutReportLine(report, "           │    .06"); },
     {"строка таблицы температур AD = .06", "нет строки", "14 1599. 71."}},
    // The search steps by .02 m.
    {"AD off the search's step",
     [](const std::string& report) {
       return withReportLine(
           report, "           │  2  прошивные",
           "           │  2  прошивные                              │     .05   │");
     },
     {"AD (слой 2)", ".05", ".06"}},
    // Brick of .35 m instead of .25 m would give R0 .123 higher, and AD .04 with RK 1.555
    // nowhere; every result holds with the .25 m the other figures need.
    {"a thickness of a layer other than the insulation",
     [](const std::string& report) {
       return withReportLine(
           report, "           │  1  глиняного",
           "           │  1  глиняного обыкновенного (сплошного)    │     .35   │");
     },
     {"толщина слоя 1", ".35", ".25"}},
    // The thicknesses' intervals move R0 by at most .005 / .81 * 2 = .012; RK 1.655 would
    // need .1 more, and with it the surface rows would be warmer.
    {"RK beyond what the thicknesses allow",
     [](const std::string& report) {
       return withReportLine(
           report, "           R     ОГРАЖДАЮЩЕЙ",
           "           R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =  1.655(м.кв С)/Вт");
     },
     {"RK", "1.655", "1.555"}},
    // Zone 2 and regime 2 give B.
    {"the operating conditions changed",
     [](const std::string& report) {
       return withReportLine(report, "            УСЛОВИЯ",
                             "            УСЛОВИЯ ЭКСПЛУАТАЦИИ - A ");
     },
     {"условия эксплуатации", "A", "B"}},
};

class PlantedEditTest : public testing::TestWithParam<PlantedEdit> {};

TEST_P(PlantedEditTest, IsCaughtAtItsQuantity) {
  const PlantedEdit& edit = GetParam();
  const ReportCheck check = checkReport(edit.edit(exampleReport(kMoscow)), &shippedData());
  const auto differences = shown(check);
  const auto found = std::find_if(differences.begin(), differences.end(), [&](const auto& d) {
    return d.quantity == edit.expected.quantity;
  });
  ASSERT_NE(found, differences.end()) << listed(differences);
  EXPECT_EQ(found->printed, edit.expected.printed);
  EXPECT_EQ(found->recomputed, edit.expected.recomputed);
}

INSTANTIATE_TEST_SUITE_P(MoscowReport, PlantedEditTest, testing::ValuesIn(kPlantedEdits),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(PlantedEdit, MaterialRowNotInTheDataFilesIsNamed) {
  const std::string report = exampleReport(kMoscow);
  const std::string row = reportLineStarting(report, "           │  1 │");
  const std::string edited =
      withReportLine(report, "           │  1 │",
                     row.substr(0, row.find(".810")) + ".710" + row.substr(row.find(".810") + 4));
  const auto differences = shown(checkReport(edited, &shippedData()));
  EXPECT_TRUE(std::any_of(differences.begin(), differences.end(), [](const auto& d) {
    return d.quantity == "материал слоя 1" && d.recomputed == "нет в BASE3";
  })) << listed(differences);
}

TEST(PlantedEdit, CityRowOfNoRecordIsNamed) {
  const std::string report = exampleReport(kMoscow);
  const std::string row = reportLineStarting(report, "          │Москва");
  const std::string edited = withReportLine(
      report, "          │Москва",
      row.substr(0, row.find("-26.0")) + "-27.0" + row.substr(row.find("-26.0") + 5));
  const auto differences = shown(checkReport(edited, &shippedData()));
  EXPECT_TRUE(std::any_of(differences.begin(), differences.end(), [](const auto& d) {
    return d.quantity == "строка города" && d.printed == "Москва";
  })) << listed(differences);
}

// The brick typed as 0.125 m is printed .13: the ends .125 and .135 bound the results.
// The layer table has a row for every layer. Layer 3 of the Moscow wall stands under the
// caption of its group: with caption and row removed the table reads as two layers against
// the three of the materials table; with the row alone removed the caption stands over the
// table's bottom line, where the program never writes one.
TEST(PlantedEdit, LayerRowRemovedFromTheLayerTableIsCaught) {
  const std::string report = exampleReport(kMoscow);
  const std::vector<std::string> lines = reportLinesOf(report);
  const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with(cp("           │  3  "));
  });
  ASSERT_NE(row, lines.end());
  const std::string caption = cp866ToUtf8(*(row - 1));
  ASSERT_EQ(caption.rfind("           Кладка", 0), 0u) << caption;

  std::vector<std::string> kept = lines;
  kept.erase(kept.begin() + (row - lines.begin()) - 1, kept.begin() + (row - lines.begin()) + 1);
  std::string withoutLayer3;
  for (const std::string& line : kept) withoutLayer3 += line + "\r\n";
  const auto differences = shown(checkReport(withoutLayer3, &shippedData()));
  const auto found = std::find_if(differences.begin(), differences.end(),
                                  [](const auto& d) { return d.quantity == "число слоев"; });
  ASSERT_NE(found, differences.end()) << listed(differences);
  EXPECT_EQ(found->printed, "2");
  EXPECT_EQ(found->recomputed, "3");

  try {
    checkReport(withoutReportLine(report, "           │  3  "), &shippedData());
    FAIL() << "the report was read with a caption over no row";
  } catch (const NotAReport& failure) {
    EXPECT_EQ(failure.lineNumber(), row - lines.begin());  // the caption, numbered from 1
  }
}

// Kiev's floor has RK 2.467 above Rэк 1.900: ADU is AD itself.
TEST(PlantedEdit, ADUOtherThanADWithRKAboveREKIsCaught) {
  const std::string kiev = "kiev-school-basement-floor.txt";
  const std::string edited =
      withReportLine(exampleReport(kiev), "           РЕКОМЕНДУЕМАЯ",
                     "           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .09 [м]");
  const auto differences = shown(checkReport(edited, &shippedData()));
  ASSERT_EQ(differences.size(), 1u) << listed(differences);
  EXPECT_EQ(differences[0].quantity, "ADU");
  EXPECT_EQ(differences[0].printed, ".09");
  EXPECT_EQ(differences[0].recomputed, ".10");
}

// Irkutsk's wall is one layer, the insulation itself: its row of the layer table prints AD,
// which the search of the report's own inputs puts at .28.
TEST(PlantedEdit, EditedThicknessOfAnInsulationLayer1IsCaught) {
  const std::string irkutsk = "irkutsk-office-aerated-concrete-wall.txt";
  const std::string row = reportLineStarting(exampleReport(irkutsk), "           │  1  ");
  ASSERT_NE(row.find(".28"), std::string::npos) << row;
  const std::string edited =
      withReportLine(exampleReport(irkutsk), "           │  1  ",
                     row.substr(0, row.find(".28")) + ".30" + row.substr(row.find(".28") + 3));
  const auto differences = shown(checkReport(edited, &shippedData()));
  const auto found = std::find_if(differences.begin(), differences.end(),
                                  [](const auto& d) { return d.quantity == "AD (слой 1)"; });
  ASSERT_NE(found, differences.end()) << listed(differences);
  EXPECT_EQ(found->printed, ".30");
  EXPECT_EQ(found->recomputed, ".28");
}

TEST(TypedThickness, ThatThePrintRoundsIsNotFlagged) {
  const ProgramRun run = runOnAnswerText(withAnswerLine(exampleAnswers(kMoscow), 33, "0.125"));
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_NE(reportLineStarting(run.report, "           │  1  ").find("  .13   │"),
            std::string::npos);
  const ReportCheck check = checkReport(run.report, &shippedData());
  EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
}

// Thicknesses of the brick that the print rounds, each typed as a student may: the report
// the run writes for each is explained by some thickness within the printed one's interval.
class RoundedThickness : public testing::TestWithParam<const char*> {};

TEST_P(RoundedThickness, ReportOfTheRunIsConsistent) {
  const ProgramRun run = runOnAnswerText(withAnswerLine(exampleAnswers(kMoscow), 33, GetParam()));
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const ReferenceData* data : {&shippedData(), static_cast<const ReferenceData*>(nullptr)}) {
    const ReportCheck check = checkReport(run.report, data);
    EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
  }
}

INSTANTIATE_TEST_SUITE_P(TypedThickness, RoundedThickness,
                         testing::Values("0.2996", "0.578", "0.125", "0.005", "2.995"),
                         [](const auto& info) { return caseName(info.param); });

// Aluminium (material 41) as the outer layer: its λ of 221 does not fit F6.3 and is printed
// as asterisks. Its .12 m add .12 / 221 = .0005 to R0, which the data files tell and which,
// without them, lies among what any λ of 100 or more gives.
TEST(OverflowConductivity, AluminiumLayerIsConsistentWithAndWithoutData) {
  const ProgramRun run = runOnAnswerText(withAnswerLine(exampleAnswers(kMoscow), 30, "41"));
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_NE(cp866ToUtf8(run.report).find("******"), std::string::npos);
  for (const ReferenceData* data : {&shippedData(), static_cast<const ReferenceData*>(nullptr)}) {
    const ReportCheck check = checkReport(run.report, data);
    EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
    EXPECT_EQ(cp866ToUtf8(consistencyVerdict(check.differences, true)), "согласован");
  }
  // An edit is still caught beside it.
  const ReportCheck edited = checkReport(
      withReportLine(run.report, "           │    .02",
                     "           │    .02   │     12    │         1404.         │    81.  │"),
      nullptr);
  EXPECT_TRUE(
      std::any_of(edited.differences.begin(), edited.differences.end(),
                  [](const Difference& d) { return cp866ToUtf8(d.quantity) == "E (AD = .02)"; }))
      << listed(shown(edited));
}

// Aluminium as the insulation: every result turns on its λ, which the data files tell; without
// them the report cannot be judged, and the verdict says so instead of calling it inconsistent.
TEST(OverflowConductivity, AluminiumInsulationIsUncheckedWithoutData) {
  const ProgramRun run = runOnAnswerText(withAnswerLine(exampleAnswers(kMoscow), 29, "41"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const ReportCheck withData = checkReport(run.report, &shippedData());
  EXPECT_TRUE(withData.differences.empty()) << listed(shown(withData));
  const ReportCheck without = checkReport(run.report, nullptr);
  const std::string verdict = cp866ToUtf8(consistencyVerdict(without.differences, false));
  EXPECT_EQ(verdict.rfind("не согласован", 0), std::string::npos) << verdict;
}

// Баку (region 5) with the flat's living room: GSOT = (18 - 4.6) * 110 = 1474, below the
// tables: the report ends with the GSOT line.
TEST(IncompleteReport, DegreeDayStopIsCheckedAsFarAsItGoes) {
  const ProgramRun run = runOnAnswerText(withAnswerLine(exampleAnswers(kMoscow), 13, "5"));
  const ReportCheck check = checkReport(run.report, &shippedData());
  EXPECT_FALSE(check.report.complete());
  EXPECT_EQ(check.report.lastSection, ReportSection::DegreeDays);
  EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
  EXPECT_EQ(cp866ToUtf8(incompleteNote(check.report)),
            "неполный: остановка по градусо-суткам вне таблиц");

  const ReportCheck edited =
      checkReport(withReportLine(run.report, "           ГРАДУСО-СУТКИ",
                                 "           ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 1475"),
                  &shippedData());
  ASSERT_FALSE(edited.differences.empty());
  EXPECT_EQ(cp866ToUtf8(edited.differences[0].quantity), "GSOT");
  EXPECT_EQ(edited.differences[0].recomputed, "1474");
}

// The answers end after the room is accepted: the run fails at the next read and the
// report ends with the room table.
TEST(IncompleteReport, ErrorEndingIsCheckedAsFarAsItGoes) {
  const ProgramRun run = runOnAnswerText(firstAnswerLines(exampleAnswers(kMoscow), 18));
  ASSERT_EQ(run.status, 1);
  const ReportCheck check = checkReport(run.report, &shippedData());
  EXPECT_EQ(check.report.lastSection, ReportSection::RoomTable);
  EXPECT_TRUE(check.differences.empty()) << listed(shown(check));
  EXPECT_EQ(cp866ToUtf8(incompleteNote(check.report)),
            "неполный: обрывается после таблицы помещения");

  const std::string row = reportLineStarting(run.report, "          │Москва");
  const ReportCheck edited = checkReport(
      withReportLine(run.report, "          │Москва",
                     row.substr(0, row.find(" 213")) + " 231" + row.substr(row.find(" 213") + 4)),
      &shippedData());
  ASSERT_EQ(edited.differences.size(), 1u) << listed(shown(edited));
  EXPECT_EQ(cp866ToUtf8(edited.differences[0].quantity), "строка города");
}

TEST(NotAReport, TextOfAnotherKindIsRefusedAtItsFirstStrangeLine) {
  EXPECT_THROW(checkReport("", nullptr), NotAReport);
  EXPECT_THROW(checkReport("OUT\r\n", nullptr), NotAReport);
  const std::string report = exampleReport(kMoscow);
  try {
    checkReport(withReportLine(report, "           ТИП ЗДАНИЯ", "           ТИП ДОМА"), nullptr);
    FAIL() << "a building-type line of no type was read";
  } catch (const NotAReport& failure) {
    // The line named is the first of the two the program writes there: an empty one and
    // the building type.
    EXPECT_EQ(reportLinesOf(report).at(static_cast<size_t>(failure.lineNumber())),
              cp("           ТИП ЗДАНИЯ - МНОГОЭТАЖНЫЙ ЖИЛОЙ ДОМ         "));
  }
  EXPECT_THROW(checkReport(report + "\r\n", nullptr), NotAReport);
}

}  // namespace
}  // namespace varmikon
