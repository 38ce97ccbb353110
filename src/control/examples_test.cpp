// Every answer file of examples/ run through the program: the key results of its report
// against values worked out by hand from the data files and the method.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "calc/testing/calc_case.h"
#include "files/testing/temp_folder.h"
#include "control/testing/process_run.h"

namespace varmikon {
namespace {

// The key results as the report prints them: AD and ADU in F5.2, RTR, RK and Rэк in F7.3,
// GSOT in I5.
struct WorkedExample {
  const char* file;
  int insulationLayer;
  const char* AD;
  const char* RTR;
  const char* RK;
  const char* GSOT;
  const char* REK;
  const char* ADU;
};

// R0 = 1/8.7 + .0453 + the other layers' d/λ = .160243 + ...; RTR = (tв - TN) / (8.7 DT);
// AD is the first multiple of .02 whose RK = R0 + AD/λ reaches RTR; GSOT = (tв - TOT) ZOT cut
// to whole degree-days from the 32-bit values; Rэк from the table for the element and the
// room group at whole thousands of GSOT; ADU = AD + max(0, Rэк - RK) λ.
const WorkedExample kExamples[] = {
    // Moscow (TN -26, TOT -3.6, ZOT 213, zone 2), flat living room (18, regime 2): conditions
    // B, wall of group 1, DT 4. Clay brick .25 and .12 (λ .81), stitched mats of 75 kg/m3
    // (λ .064). R0 = .160243 + .308642 + .148148 = .617033; RTR = 44 / 34.8 = 1.2644.
    // AD .04 gives RK 1.242, short of RTR; AD .06 gives RK = .617033 + .9375 = 1.5545.
    // GSOT = 21.6 * 213 = 4600.8, cut to 4600; Rэк 1.6; ADU = .06 + .0455 * .064 = .0629.
    {"moscow-brick-wall.txt", 2, "  .06", "  1.264", "  1.555", " 4600", "  1.600", "  .06"},
    // Novosibirsk (TN -39, TOT -8.7, ZOT 230, zone 2), cottage living room for regions of
    // -31 and colder (20, regime 2): conditions B, attic floor of group 1, DT 3.
    // Reinforced concrete .16 (λ 2.04), expanded-clay gravel (λ .20), mortar .03 (λ .93).
    // R0 = .160243 + .078431 + .032258 = .270932; RTR = 59 / 26.1 = 2.2605; AD >= .3979
    // gives .40 and RK 2.2709. GSOT: 28.7 * 230 = 6601 exactly, but -8.7 held in 32 bits is
    // -8.6999998 and the product 6600.99996 is cut to 6600; Rэк 3.2 (6000); ADU = .40 +
    // .9291 * .20 = .5858.
    {"novosibirsk-cottage-attic.txt", 2, "  .40", "  2.261", "  2.271", " 6600", "  3.200", "  .59"},
    // Kiev (TN -22, TOT -1.1, ZOT 187, zone 2), school classroom (18, regime 2): conditions B,
    // floor over a cold basement of group 1, DT 2. Pine boards across the grain .04 (λ .18),
    // mortar .04 corrected to .05 (λ .93), expanded polystyrene of 100 kg/m3 (λ .052),
    // reinforced concrete .22 (λ 2.04). R0 = .160243 + .222222 + .053763 + .107843 = .544071;
    // RTR = 40 / 17.4 = 2.298851, printed 2.299. tв - TPOV = 40 / (8.7 RK) must reach DT 2:
    // AD .08 gives RK = .544071 + 1.538462 = 2.082533 and 40 / 18.118 = 2.208, above 2;
    // AD .10 gives RK = .544071 + 1.923077 = 2.467148 and 40 / 21.464 = 1.864, within 2.
    // GSOT = 19.1 * 187 = 3571.7, cut to 3571; Rэк 1.9 (3000) is below RK, so ADU = AD.
    {"kiev-school-basement-floor.txt", 3, "  .10", "  2.299", "  2.467", " 3571", "  1.900", "  .10"},
    // Irkutsk (TN -37, TOT -8.9, ZOT 240, zone 3), office (18, regime 3): conditions A, wall
    // of group 2, DT 4.5. One layer of aerated concrete (λ .22), the insulation layer itself.
    // R0 = .160243; RTR = 55 / 39.15 = 1.40485; AD >= .2738 gives .28 and RK = .160243 +
    // 1.272727 = 1.43297. GSOT: 26.9 * 240 = 6456, but -8.9 in 32 bits gives 6455.99991, cut
    // to 6455; Rэк 1.8 (6000, group 2); ADU = .28 + .36703 * .22 = .3607.
    {"irkutsk-office-aerated-concrete-wall.txt", 1, "  .28", "  1.405", "  1.433", " 6455", "  1.800", "  .36"},
};

bool holdsLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The thickness field of a layer's row in the layer table of the results: the row ends with
// the thickness in F5.2, three blanks and the bar.
std::string layerThickness(const std::vector<std::string>& lines, int layer) {
  const auto table = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("           ├──────┴", 0) == 0;
  });
  const std::string row = "           │  " + std::to_string(layer) + "  ";
  const std::string end = "   │";
  for (auto line = table; line != lines.end(); ++line) {
    if (line->rfind(row, 0) == 0 && line->size() >= row.size() + 5 + end.size()) {
      return line->substr(line->size() - end.size() - 5, 5);
    }
  }
  return "(no row for the layer)";
}

void PrintTo(const WorkedExample& example, std::ostream* out) { *out << example.file; }

class Example : public testing::TestWithParam<WorkedExample> {};

TEST_P(Example, ReportHoldsTheHandWorkedResults) {
  const WorkedExample& example = GetParam();
  const TempFolder folder;
  copyShippedData(folder.path());
  const ProcessResult result = runProgramProcess(
      folder.path(), readWholeFile(std::string(VARMIKON_EXAMPLES_DIR) + "/" + example.file));
  ASSERT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.errors, "");

  const std::vector<std::string> lines = reportLines(folder.read("OUT"));
  EXPECT_EQ(layerThickness(lines, example.insulationLayer), std::string(example.AD));
  EXPECT_TRUE(holdsLine(lines, "           ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =" +
                                   std::string(example.RTR) + "(м.кв С)/Вт"));
  EXPECT_TRUE(holdsLine(lines, "           R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =" +
                                   std::string(example.RK) + "(м.кв С)/Вт"));
  EXPECT_TRUE(holdsLine(lines, "           ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=" +
                                   std::string(example.GSOT)));
  EXPECT_TRUE(holdsLine(lines, "           Rэк =" + std::string(example.REK) + " [(м.кв С)/Вт]"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=" +
                              std::string(example.ADU) + " [м]");
}

std::string exampleName(const testing::TestParamInfo<WorkedExample>& info) {
  std::string name = info.param.file;
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(AnswerFiles, Example, testing::ValuesIn(kExamples), exampleName);

// An answer file added to examples/ without worked results would go unchecked.
TEST(Examples, EveryAnswerFileHasWorkedResults) {
  for (const auto& entry : std::filesystem::directory_iterator(VARMIKON_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string file = entry.path().filename().string();
    EXPECT_TRUE(std::any_of(std::begin(kExamples), std::end(kExamples),
                            [&](const WorkedExample& example) { return file == example.file; }))
        << file << " has no worked results";
  }
}

}  // namespace
}  // namespace varmikon
