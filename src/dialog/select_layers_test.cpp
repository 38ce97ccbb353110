/*
 * Plays scripted answers to selectLayers on a simulated terminal and checks the screens kept at
 * the moments of reading, the design case and the report text. The stage reads the layer count,
 * the insulation layer if there are several layers, and a change question. Then come the material
 * list with its four pauses and a question, one material per layer, and a change question under
 * the properties table. Screens are found by the number of the read, from 0, so an added or
 * dropped read shifts the later numbers in a test.
 */
#include "dialog/select_layers.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "dialog/testing/expected_sections.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"

namespace varmikon {
namespace {

// A row of the screen's properties table as it shows, columns 1 to 73.
std::string screenRow(const std::string& layer, int material, const std::string& density,
                      const std::string& conductivity, const std::string& assimilation) {
  // The padding is counted in CP866, where a letter is one byte, and the conversion to UTF-8 comes
  // after it. The widths add up to 73: 1 + 2 + 2 + 37 + 2 + 5 + 3 + 6 + 9 + 6.
  return " " + layer + "  " + cp866ToUtf8(padded(materialName(material), 37)) + "  " + density +
         "   " + conductivity + std::string(9, ' ') + assimilation;
}

const std::string kDryZone = "3 - " + cp866ToUtf8(padded("СУХАЯ", 15));
const std::string kNormalRegime = "2 - " + cp866ToUtf8(padded("НОРМАЛЬНЫЙ", 15));

// The list with its four pauses and the answer 0 to the question after it.
const std::vector<std::string> kListOnce = answers({kMaterialListPauses, {"0"}});

class SelectLayers : public testing::Test {
 protected:
  void SetUp() override {
    writeSampleFiles(world.folder);
    // A dry zone and a normal room: conditions A.
    world.designCase.region.humidityZone = 3;
    world.designCase.room.humidityRegime = 2;
  }
  // Queues the whole script before the stage starts. When the stage throws RunEnd the return is
  // not reached, so the tests of that case read world.reportText() themselves.
  std::string run(const std::vector<std::string>& script) {
    for (const auto& line : script) world.terminal.addAnswer(line);
    // The stage before leaves a cleared screen after a read.
    world.console.clearScreen();
    selectLayers(world.designCase, materials, world.console, world.report, world.files);
    return world.reportText();
  }
  // The screen as it stood when answer number read was asked for. With three layers, 0 to 2 are
  // the counts and their change question, 3 to 6 the list's pauses, 7 the question after it, 8 to
  // 10 the materials and 11 the last change question.
  const Screen& at(size_t read) const { return world.terminal.screensAtReads.at(read); }

  StageWorld world;
  MaterialTable materials;
};

TEST_F(SelectLayers, ThreeLayersWithInsulationLayer2) {
  const std::string report =
      run(answers({{"3", "2", "0"}, kListOnce, {"1", "12", "25", "0"}}));
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 1, " 140.", "  .410", " 5.100"),
                                      captionLine(2),
                                      materialRow(" 2", 12, " 580.", "  .520", " 6.200"),
                                      materialRow(" 3", 25, "1100.", "  .650", " 7.500")}));
  // Three answers for the counts, five for the list and its question, four for the materials and
  // the last change question.
  EXPECT_EQ(world.reads(), 12u);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  const DesignCase& d = world.designCase;
  EXPECT_EQ(d.layerCount, 3);
  EXPECT_EQ(d.insulationLayer, 2);
  EXPECT_EQ(d.layer(1).materialNo, 1);
  EXPECT_EQ(d.layer(2).materialNo, 12);
  EXPECT_EQ(d.layer(3).materialNo, 25);
  EXPECT_EQ(d.conditions.letter, "A ");
  EXPECT_EQ(d.conditions.index, 1);
}

TEST_F(SelectLayers, CountAndInsulationPromptsAndTheirEcho) {
  run(answers({{"3", "2", "0"}, kListOnce, {"1", "12", "25", "0"}}));
  EXPECT_EQ(rowUtf8(at(0), 6, 1, 49), std::string(9, ' ') + "*?* ВВЕДИТЕ КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ");
  EXPECT_EQ(at(0).cursorRow(), 7);
  // The answer 3 was typed on row 7, so the text after it begins with an empty row.
  EXPECT_EQ(rowUtf8(at(1), 8), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(at(1), 9, 1, 35), std::string(9, ' ') + " КОНСТРУКЦИЯ 3-Х СЛОЙНАЯ. ");
  EXPECT_EQ(rowUtf8(at(1), 10, 1, 44), std::string(9, ' ') + "*?* ВВЕДИТЕ НОМЕР СЛОЯ УТЕПЛИТЕЛЯ  ");
  // The echo on a cleared screen.
  EXPECT_EQ(rowUtf8(at(2), 1), std::string(80, ' '));
  EXPECT_EQ(rowUtf8(at(2), 3, 1, 35), std::string(9, ' ') + " КОНСТРУКЦИЯ 3-Х СЛОЙНАЯ. ");
  EXPECT_EQ(rowUtf8(at(2), 4, 1, 34), std::string(9, ' ') + " НОМЕР СЛОЯ УТЕПЛИТЕЛЯ -2");
  EXPECT_GT(rowHolding(at(2), "ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ"), 4);
}

TEST_F(SelectLayers, ListQuestionAndMaterialPrompts) {
  run(answers({{"3", "2", "0"}, kListOnce, {"1", "12", "25", "0"}}));
  // The pauses of the list come first; the list reads BASE3 afresh.
  EXPECT_NE(rowHolding(at(3), "ПЕРЕЧЕНЬ МАТЕРИАЛОВ"), 0);
  // The list's last pause left a line open: after the clearing, row 1 stays empty.
  const Screen& question = at(7);
  const std::string top = "╔═════════════════════════════════════════╗";
  EXPECT_EQ(textAt(question, 7, 10, top), top);
  const std::string box = "║   ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ ║";
  EXPECT_EQ(textAt(question, 8, 10, box), box);
  const std::string bottom = "╚═════════════════════════════════════════╜";
  EXPECT_EQ(textAt(question, 9, 10, bottom), bottom);
  const std::string goOn = "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ ВВЕДИТЕ 0";
  EXPECT_EQ(textAt(question, 12, 10, goOn), goOn);
  const std::string again = "ДЛЯ ПОВТОРНОГО ПРОСМОТРА БАЗЫ ДАННЫХ ПО МАТЕРИАЛАМ ВВЕДИТЕ 1";
  EXPECT_EQ(textAt(question, 13, 10, again), again);
  EXPECT_EQ(rowHolding(question, "ПЕРЕЧЕНЬ"), 0);
  EXPECT_EQ(question.cursorRow(), 14);
  // The answer 0 was typed on row 14, so the first prompt falls on row 15. A prompt and its answer
  // take two rows, which puts the next ones on 17 and 19.
  EXPECT_EQ(textAt(at(8), 15, 10, "*?* НОМЕР МАТЕРИАЛА СЛОЯ 1"), "*?* НОМЕР МАТЕРИАЛА СЛОЯ 1");
  EXPECT_EQ(textAt(at(9), 17, 10, "*?* НОМЕР МАТЕРИАЛА СЛОЯ 2"), "*?* НОМЕР МАТЕРИАЛА СЛОЯ 2");
  EXPECT_EQ(textAt(at(10), 19, 10, "*?* НОМЕР МАТЕРИАЛА СЛОЯ 3"), "*?* НОМЕР МАТЕРИАЛА СЛОЯ 3");
  EXPECT_NE(rowHolding(at(10), "ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ"), 0);
}

TEST_F(SelectLayers, PropertiesTableWithScreenCaption) {
  run(answers({{"3", "2", "0"}, kListOnce, {"1", "12", "25", "0"}}));
  const Screen& table = at(11);
  EXPECT_EQ(rowUtf8(table, 6, 10, 62), "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ МАТЕРИАЛОВ КОНСТРУКЦИИ");
  EXPECT_EQ(rowUtf8(table, 7, 10, 62), std::string(53, '-'));
  EXPECT_EQ(rowUtf8(table, 8, 1, 72),
            "Номер  Наименование  материала               G,          k,           S,");
  EXPECT_EQ(rowUtf8(table, 9, 1, 76),
            "слоя                                     кг/м.куб    Вт/(м С)    Вт/(м.кв С)");
  EXPECT_EQ(rowUtf8(table, 10), std::string(80, ' '));
  // The screen prints conductivity and assimilation with two decimals, .41 and 5.10, where the
  // report has three, .410 and 5.100. That is why the two kinds of row have separate helpers.
  EXPECT_EQ(rowUtf8(table, 11, 1, 73), screenRow(" 1", 1, " 140.", "   .41", "  5.10"));
  // The caption shows its characters 2 to 80 from column 1.
  EXPECT_EQ(rowUtf8(table, 12), cp866ToUtf8(padded("ГРУППА 2: БЕТОНЫ", 80)));
  EXPECT_EQ(rowUtf8(table, 13, 1, 73), screenRow(" 2", 12, " 580.", "   .52", "  6.20"));
  EXPECT_EQ(rowUtf8(table, 14, 1, 73), screenRow(" 3", 25, "1100.", "   .65", "  7.50"));
  EXPECT_GT(rowHolding(table, "ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ"), 14);
}

TEST_F(SelectLayers, SingleLayerIsItsOwnInsulation) {
  // One layer leaves nothing to choose, so the script has no answer for the insulation layer: the
  // 0 after the count already answers the change question.
  const std::string report = run(answers({{"1", "0"}, kListOnce, {"7", "0"}}));
  EXPECT_EQ(rowUtf8(at(1), 10, 1, 32), std::string(9, ' ') + "КОНСТРУКЦИЯ ОДНОСЛОЙНАЯ");
  EXPECT_EQ(rowHolding(at(1), "УТЕПЛИТЕЛЯ"), 0);
  EXPECT_EQ(world.designCase.insulationLayer, 1);
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 7, " 380.", "  .470", " 5.700")}));
}

TEST_F(SelectLayers, TenLayersShowTheCountAsAnAsterisk) {
  std::vector<std::string> script = {"10", "10", "0"};
  script = answers({script, kListOnce});
  for (int i = 1; i <= 10; ++i) script.push_back(std::to_string(i));
  script.push_back("0");
  const std::string report = run(script);
  // The field is one column wide and 10 does not fit, so an asterisk fills it, as in Fortran
  // output. The design case still holds 10.
  EXPECT_EQ(rowUtf8(at(1), 9, 10, 35), " КОНСТРУКЦИЯ *-Х СЛОЙНАЯ. ");
  EXPECT_EQ(rowUtf8(at(2), 3, 10, 35), " КОНСТРУКЦИЯ *-Х СЛОЙНАЯ. ");
  EXPECT_EQ(rowUtf8(at(2), 4, 10, 34), " НОМЕР СЛОЯ УТЕПЛИТЕЛЯ -*");
  // Eight reads, 0 to 7, come before the materials, so layer i is asked at read 7 + i and layer 10
  // at 17.
  EXPECT_NE(rowHolding(at(17), "*?* НОМЕР МАТЕРИАЛА СЛОЯ *"), 0);
  EXPECT_EQ(world.designCase.layerCount, 10);
  EXPECT_EQ(world.designCase.layer(10).materialNo, 10);
  const std::vector<std::string> rows = tenLayerMaterialRows();
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ", rows));
}

// One pair of humidity zone and room regime with the texts it must lead to. Screen and report
// values are separate fields because their decimals differ.
struct ConditionsCase {
  int zone;
  int regime;
  const char* zoneLine;
  const char* regimeLine;
  const char* letter;
  const char* screenConductivity;
  const char* screenAssimilation;
  const char* reportConductivity;
  const char* reportAssimilation;
};

class SelectLayersConditions : public SelectLayers,
                               public testing::WithParamInterface<ConditionsCase> {};

// The letter depends on both numbers: zone 2 gives B with regime 2 but A with regime 3. It also
// picks the material's values, .41 under A and .51 under B for material 1.
TEST_P(SelectLayersConditions, ValuesOfTheConditionsOnTheScreenAndInTheReport) {
  const ConditionsCase& c = GetParam();
  // These replace the 3 and 2 from SetUp and must be in place before run(), because the stage
  // derives the conditions from them.
  world.designCase.region.humidityZone = static_cast<std::int16_t>(c.zone);
  world.designCase.room.humidityRegime = static_cast<std::int16_t>(c.regime);
  const std::string report = run(answers({{"1", "0"}, kListOnce, {"1", "0"}}));
  EXPECT_EQ(report,
            materialsSection(c.zoneLine, c.regimeLine, c.letter,
                             {materialRow(" 1", 1, " 140.", c.reportConductivity,
                                        c.reportAssimilation)}));
  // The last read is the change question, asked while the table is on the screen.
  EXPECT_EQ(rowUtf8(at(world.reads() - 1), 11, 1, 73),
            screenRow(" 1", 1, " 140.", c.screenConductivity, c.screenAssimilation));
}

// Material 1: conductivity A 0.41, B 0.51; S under A 5.10, under B 10.10.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectLayersConditions,
    testing::Values(
        ConditionsCase{3, 2, "3 - СУХАЯ          ", "2 - НОРМАЛЬНЫЙ     ", "A ", "   .41",
                       "  5.10", "  .410", " 5.100"},
        ConditionsCase{2, 2, "2 - НОРМАЛЬНАЯ     ", "2 - НОРМАЛЬНЫЙ     ", "B ", "   .51",
                       " 10.10", "  .510", "10.100"},
        ConditionsCase{2, 3, "2 - НОРМАЛЬНАЯ     ", "3 - СУХОЙ          ", "A ", "   .41",
                       "  5.10", "  .410", " 5.100"},
        ConditionsCase{1, 3, "1 - ВЛАЖНАЯ        ", "3 - СУХОЙ          ", "B ", "   .51",
                       " 10.10", "  .510", "10.100"},
        ConditionsCase{3, 1, "3 - СУХАЯ          ", "1 - ВЛАЖНЫЙ        ", "B ", "   .51",
                       " 10.10", "  .510", "10.100"},
        // Outside the table: no letter, no name, and the values of B.
        ConditionsCase{0, 2, "0 -                ", "2 - НОРМАЛЬНЫЙ     ", "  ", "   .51",
                       " 10.10", "  .510", "10.100"},
        ConditionsCase{3, 4, "3 - СУХАЯ          ", "4 -                ", "  ", "   .51",
                       " 10.10", "  .510", "10.100"}));

// Screen and report differ in when they print a caption: material 15 gets one on the screen but
// not in the report. Two neighbouring layers of material 14 get it twice, since it goes with the
// layer and is not printed once for the group.
TEST_F(SelectLayers, Material15HasTheCaptionOnTheScreenOnlyAnd14InBoth) {
  const std::string report =
      run(answers({{"3", "3", "0"}, kListOnce, {"15", "14", "14", "0"}}));
  const Screen& table = at(world.reads() - 1);
  EXPECT_EQ(rowUtf8(table, 11), cp866ToUtf8(padded("ГРУППА 2: БЕТОНЫ", 80)));
  EXPECT_EQ(rowUtf8(table, 12, 1, 3), "  1");
  EXPECT_EQ(rowUtf8(table, 13), cp866ToUtf8(padded("ГРУППА 2: БЕТОНЫ", 80)));
  EXPECT_EQ(rowUtf8(table, 14, 1, 3), "  2");
  EXPECT_EQ(rowUtf8(table, 15), cp866ToUtf8(padded("ГРУППА 2: БЕТОНЫ", 80)));
  EXPECT_EQ(rowUtf8(table, 16, 1, 3), "  3");
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 15, " 700.", "  .550", " 6.500"),
                                      captionLine(2),
                                      materialRow(" 2", 14, " 660.", "  .540", " 6.400"),
                                      captionLine(2),
                                      materialRow(" 3", 14, " 660.", "  .540", " 6.400")}));
}

TEST_F(SelectLayers, CaptionsOfGroups3And4AtTheEdgesOfTheirRanges) {
  const std::string report =
      run(answers({{"6", "1", "0"}, kListOnce, {"19", "20", "21", "27", "28", "31", "0"}}));
  // Material 19 prints no caption and 20 prints that of group 3; 27 prints none and 28 prints that
  // of group 4. Layers 2 and 3 show the caption repeated within a group.
  const std::vector<std::string> rows = {
      materialRow(" 1", 19, " 860.", "  .590", " 6.900"),
      captionLine(3),
      materialRow(" 2", 20, " 900.", "  .600", " 7.000"),
      captionLine(3),
      materialRow(" 3", 21, " 940.", "  .610", " 7.100"),
      materialRow(" 4", 27, "1180.", "  .670", " 7.700"),
      captionLine(4),
      materialRow(" 5", 28, "1220.", "  .680", " 7.800"),
      captionLine(4),
      materialRow(" 6", 31, "1340.", "  .710", " 8.100")};
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ", rows));
}

TEST_F(SelectLayers, WideRowsOfTheLastGroupReachTheTables) {
  const std::string report = run(answers({{"2", "1", "0"}, kListOnce, {"40", "41", "0"}}));
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 40, "1700.", "  .800", " 9.000"),
                                      materialRow(" 2", 41, "1740.", "  .810", " 9.100")}));
}

// Supplies a nonzero answer to the stage's questions, where 0 goes on and the values tried here go
// round again.
class SelectLayersAgain : public SelectLayers, public testing::WithParamInterface<std::string> {};

TEST_P(SelectLayersAgain, LayerCountIsAskedAgainOnACleanScreen) {
  // The nonzero answer at read 2 discards 3 and 2, so read 3 is the count again, and the new pair
  // 2 and 1 must replace the old one completely.
  const std::string report =
      run(answers({{"3", "2", GetParam(), "2", "1", "0"}, kListOnce, {"5", "6", "0"}}));
  EXPECT_EQ(world.designCase.layerCount, 2);
  EXPECT_EQ(world.designCase.insulationLayer, 1);
  // Row 6 is where this prompt stood at the very first read, so the second round has started from
  // a cleared screen.
  EXPECT_EQ(rowUtf8(at(3), 6, 10, 49), "*?* ВВЕДИТЕ КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ");
  EXPECT_EQ(rowHolding(at(3), "3-Х СЛОЙНАЯ"), 0);
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 5, " 300.", "  .450", " 5.500"),
                                      materialRow(" 2", 6, " 340.", "  .460", " 5.600")}));
}

TEST_P(SelectLayersAgain, ListIsShownAgainUntilTheAnswerIsZero) {
  // The first round spells out its pauses because its question gets the nonzero answer; kListOnce
  // brings the second round together with its 0.
  run(answers({{"1", "0"}, kMaterialListPauses, {GetParam()}, kListOnce, {"3", "0"}}));
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  // Reads: 0-1 count, 2-5 list, 6 question, 7-10 list, 11 question, 12 material, 13 change.
  EXPECT_NE(rowHolding(at(6), "ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ"), 0);
  EXPECT_NE(rowHolding(at(7), "ПЕРЕЧЕНЬ МАТЕРИАЛОВ"), 0);
  EXPECT_EQ(rowHolding(at(7), "ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ"), 0);
  EXPECT_NE(rowHolding(at(11), "ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ"), 0);
}

TEST_P(SelectLayersAgain, ChangeOfAMaterialShowsTheListAndTheTableAgain) {
  // Layer 3 goes from material 25 to 2. Just that layer is asked, and here the list is not
  // followed by the question about seeing it again.
  const std::string report =
      run(answers({{"3", "2", "0"}, kListOnce, {"1", "12", "25", GetParam(), "3"},
                   kMaterialListPauses, {"2", "0"}}));
  // Reads: 0-2 count, 3-7 list, 8-10 materials, 11 change, 12 layer, 13-16 list, 17 material.
  ASSERT_EQ(world.reads(), 19u);
  EXPECT_NE(rowHolding(at(12), "*?* КАКОЙ МАТЕРИАЛ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР СЛОЯ"), 0);
  EXPECT_NE(rowHolding(at(13), "ПЕРЕЧЕНЬ МАТЕРИАЛОВ"), 0);
  EXPECT_EQ(rowHolding(at(13), "ТЕПЛОФИЗИЧЕСКИЕ"), 0);
  // The prompt for layer 3 stands below the last page of the list.
  const Screen& prompt = at(17);
  // The screen is not cleared between list and prompt in the change loop, so the last entry is
  // still visible above it. In the first round the list is gone by then.
  EXPECT_GT(rowHolding(prompt, "*?* НОМЕР МАТЕРИАЛА СЛОЯ 3"), rowHolding(prompt, "МАТЕРИАЛ-41"));
  // Layer 1 has row 11, the caption 12 and layer 2 row 13, which leaves 14 for layer 3.
  EXPECT_EQ(rowUtf8(at(18), 14, 1, 73), screenRow(" 3", 2, " 180.", "   .42", "  5.20"));
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 1, " 140.", "  .410", " 5.100"),
                                      captionLine(2),
                                      materialRow(" 2", 12, " 580.", "  .520", " 6.200"),
                                      materialRow(" 3", 2, " 180.", "  .420", " 5.200")}));
}

// With 1 alone, code that took nothing but 1 as the signal to repeat would pass too; 2 and -1 rule
// that out.
INSTANTIATE_TEST_SUITE_P(Answers, SelectLayersAgain, testing::Values("1", "2", "-1"));

TEST_F(SelectLayers, ConditionsStayAsFixedBeforeTheMaterialsWereAsked) {
  // The change loop reads the list again; it does not fix the conditions again.
  world.terminal.beforeRead = [&](size_t read) {
    // Read 12 is the third pause of the second list: 0 to 6 are the count and the first list, 7
    // the material, 8 the change question, 9 the layer and 10 to 13 the pauses. The conditions are
    // fixed by then, so the new zone must not alter them.
    if (read == 12) world.designCase.region.humidityZone = 1;
  };
  const std::string report =
      run(answers({{"1", "0"}, kListOnce, {"1", "1", "1"}, kMaterialListPauses, {"2", "0"}}));
  EXPECT_EQ(world.designCase.conditions.letter, "A ");
  EXPECT_EQ(rowUtf8(at(world.reads() - 1), 11, 1, 73),
            screenRow(" 1", 2, " 180.", "   .42", "  5.20"));
  EXPECT_NE(report.find(cp("УСЛОВИЯ ЭКСПЛУАТАЦИИ - A ")), std::string::npos);
}

TEST_F(SelectLayers, ListReadAfreshInTheChangeLoop) {
  world.terminal.beforeRead = [&](size_t read) {
    if (read != 9) return;  // the layer to change: the list after it reads the new file
    std::vector<MaterialRow> rows = sampleMaterials();
    // Index 1 is material 2, since the rows count from 0 and the materials from 1.
    rows[1].name = "ПЕНОПЛАСТ";
    // Conditions A are in force, so this is the conductivity that reaches the report, as .050.
    rows[1].conductivityA = "0.05";
    writeMaterialFile(world.folder, rows, sampleCaptions());
  };
  // Material 2 is chosen both before and after the change, so a different row can come only from
  // reading the new file.
  const std::string report =
      run(answers({{"1", "0"}, kListOnce, {"2", "1", "1"}, kMaterialListPauses, {"2", "0"}}));
  EXPECT_NE(report.find(cp("│ПЕНОПЛАСТ")), std::string::npos);
  EXPECT_NE(report.find(cp("│    .050   │")), std::string::npos);
}

TEST_F(SelectLayers, NumbersWithoutAMeaningAreRefusedAtEachPrompt) {
  // By read: 0 and 11 are refused and 3 is taken at read 2; 0 and 4 are refused and 2 is taken at
  // 5. The change question is 6 and the list 7 to 11. Materials run from 12 to 17, with 0, 42 and
  // -7 refused. The change loop starts at 18, takes layer 3 at 21, shows the list at 22 to 25 and
  // takes material 2 at 28.
  const std::string report = run(answers({{"0", "11", "3", "0", "4", "2", "0"}, kListOnce,
                                          {"0", "1", "42", "-7", "12", "25", "1", "4", "0", "3"},
                                          kMaterialListPauses, {"0", "42", "2", "0"}}));
  // A refusal asks for the same value again without moving on, so each refused number uses up one
  // answer.
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  EXPECT_EQ(report, materialsSection(kDryZone, kNormalRegime, "A ",
                                     {materialRow(" 1", 1, " 140.", "  .410", " 5.100"),
                                      captionLine(2),
                                      materialRow(" 2", 12, " 580.", "  .520", " 6.200"),
                                      materialRow(" 3", 2, " 180.", "  .420", " 5.200")}));
  // Count: 1 to 10; insulation layer: 1 to 3.
  EXPECT_NE(rowHolding(at(2), "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 10"), 0);
  EXPECT_EQ(rowUtf8(at(2), rowHolding(at(2), "ОТ 1 ДО 10") + 1, 10, 49),
            "*?* ВВЕДИТЕ КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ");
  // The upper limit is the layer count just given, 3, and not the 10 allowed for a construction.
  EXPECT_NE(rowHolding(at(5), "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 3"), 0);
  const std::string insulation = "*?* ВВЕДИТЕ НОМЕР СЛОЯ УТЕПЛИТЕЛЯ  ";
  EXPECT_EQ(textAt(at(5), rowHolding(at(5), "ОТ 1 ДО 3") + 1, 10, insulation), insulation);
  // Materials: 1 to 41, the same layer's prompt again.
  const Screen& material = at(13);  // layer 1 asked a second time
  const int refusal = rowHolding(material, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 41");
  // Rows count from 1 and 0 means not found, so the test has to stop here: a row computed from 0
  // would mean nothing.
  ASSERT_GT(refusal, 0);
  EXPECT_EQ(rowUtf8(material, refusal + 1, 10, 35), "*?* НОМЕР МАТЕРИАЛА СЛОЯ 1");
  // In the change loop: a layer 1 to 3, then a material 1 to 41.
  const Screen& layer = at(21);
  const int layerRefusal = rowHolding(layer, "ОТ 1 ДО 3");
  ASSERT_GT(layerRefusal, 0);
  // This prompt stands two rows below the refusal, while the other prompts stand directly under
  // it.
  EXPECT_NE(rowUtf8(layer, layerRefusal + 2).find("*?* КАКОЙ МАТЕРИАЛ ВЫ ХОТИТЕ ИЗМЕНИТЬ"),
            std::string::npos);
  const Screen& changed = at(28);  // material 2 for layer 3, after two refusals
  // The cursor waits on the answer row, so the prompt in force is just above it. A search by text
  // could find an earlier copy of the same prompt.
  EXPECT_EQ(rowUtf8(changed, changed.cursorRow() - 1, 10, 35), "*?* НОМЕР МАТЕРИАЛА СЛОЯ 3");
  EXPECT_NE(rowHolding(changed, "ОТ 1 ДО 41"), 0);
}

TEST_F(SelectLayers, TemplateOf7LinesEndsTheRunAfterTheRows) {
  // Replaces the file from SetUp with one that runs out before the closing line.
  writeTextFile(world.folder, "BASE30", sampleTemplate("BASE30", 7));
  EXPECT_THROW(run(answers({{"1", "0"}, kListOnce, {"1", "0"}})), RunEnd);
  const std::string section =
      materialsSection(kDryZone, kNormalRegime, "A ",
                       {materialRow(" 1", 1, " 140.", "  .410", " 5.100")});
  // The last 92 bytes of the full section are its closing line. What was written before the run
  // ended stays in the report.
  EXPECT_EQ(world.reportText(), section.substr(0, section.size() - 92));
}

TEST_F(SelectLayers, NothingReachesTheReportBeforeTheTableIsAccepted) {
  // The last answer is given where the layer to change is asked. It is not a number and so ends
  // the run, where a number out of range would be asked again. A whole table has been on the
  // screen by then, yet the report is still empty because it is written after the final 0.
  EXPECT_THROW(run(answers({{"2", "1", "0"}, kListOnce, {"1", "2", "1", "да"}})), RunEnd);
  EXPECT_EQ(world.reportText(), "");
}

// The screen's one-column field shows layer 10 as "*"; the error line names it 10.
TEST_F(SelectLayers, ErrorAtTheTenthLayersMaterialNamesLayer10) {
  try {
    // Nine valid materials bring the stage to layer 10, where the tenth answer ends the run.
    std::vector<std::string> materialsOf9(9, "1");
    materialsOf9.push_back("да");
    run(answers({{"10", "1", "0"}, kListOnce, materialsOf9}));
    // Without this the test would pass when nothing is thrown, because its checks are in the
    // handler.
    ADD_FAILURE() << "the run went on";
  } catch (const RunEnd& end) {
    // The message is in CP866 and must be converted before a UTF-8 literal can be found in it.
    const std::string line = cp866ToUtf8(end.message());
    EXPECT_NE(line.find("НОМЕР МАТЕРИАЛА СЛОЯ 10"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace varmikon
