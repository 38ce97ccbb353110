// The six input stages run one after another as the run sequence calls them, after the
// three lists of the start-up, on scripted answers.

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "control/run_driver.h"
#include "dialog/testing/expected_sections.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"

namespace varmikon {
namespace {

const std::vector<std::string> kStartUpPauses =
    answers({kRegionListPauses, kRoomListPauses, kMaterialListPauses});
const std::vector<std::string> kIdentification = {"Иванов И.И., ПГС, 3 курс, гр. 31",
                                                  "Трехслойная стена", "0"};
const std::vector<std::string> kListOnce = answers({kMaterialListPauses, {"0"}});

const std::string kWall = "НАРУЖНАЯ СТЕНА";
const std::string kRoof = "ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ";
const std::string kFloor = "ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ";

std::string zone(int z) {
  static const char* const names[] = {"ВЛАЖНАЯ", "НОРМАЛЬНАЯ", "СУХАЯ"};
  return std::to_string(z) + " - " + cp866ToUtf8(padded(names[z - 1], 15));
}

std::string regime(int r) {
  static const char* const names[] = {"ВЛАЖНЫЙ", "НОРМАЛЬНЫЙ", "СУХОЙ"};
  return std::to_string(r) + " - " + cp866ToUtf8(padded(names[r - 1], 15));
}

// Sample region k as the field rules render it.
std::string sampleRegionRow(int k) {
  const std::string name = "ГОРОД-" + std::string(k < 10 ? "0" : "") + std::to_string(k);
  return regionRow(name, "-42.0", "-35.0", "-31.0", " -3.5", "214", std::to_string((k - 1) % 3 + 1));
}

std::string identificationSection() {
  return identificationLine(kIdentification[0]) + identificationLine(kIdentification[1]);
}

class InputDialog : public testing::Test {
 protected:
  void SetUp() override { writeSampleFiles(folder); }

  // The start-up lists and the six stages, as the run calls them; returns the exit status.
  int run(const std::vector<std::string>& script) {
    for (const auto& line : script) terminal.addAnswer(line);
    return runProgram(terminal, folder.path(),
                      [this](DesignCase& d, ReferenceTables& tables, Console& console,
                             ReportFile& report, DataFiles& files) {
                        presentReferenceData(tables, console, files);
                        runInputStages(d, tables, console, report, files);
                        designCase = d;
                      });
  }
  std::string report() const { return folder.read("OUT"); }

  TempFolder folder;
  HookedTerminal terminal;
  DesignCase designCase;
};

// The road of one run: region 12, room 2, an external wall of three layers with the
// insulation in the middle.
const std::vector<std::string> kThreeLayerWall = answers(
    {kStartUpPauses, kIdentification, kRegionListPauses, {"12", "0"}, kRoomListPauses,
     {"2", "0"}, {"1", "0"}, {"3", "2", "0"}, kListOnce, {"1", "12", "25", "0"},
     {"", "0.12", "0.38", "0"}});

std::string threeLayerWallReport() {
  return identificationSection() + regionSection(sampleRegionRow(12)) +
         roomSection(kMultiStorey, sampleRoomRow(2)) + constructionSection(kWall, "4.0") +
         materialsSection(zone(3), regime(2), "A ",
                          {materialRow(" 1", 1, " 140.", "  .410", " 5.100"), captionLine(2),
                           materialRow(" 2", 12, " 580.", "  .520", " 6.200"),
                           materialRow(" 3", 25, "1100.", "  .650", " 7.500")});
}

TEST_F(InputDialog, ThreeLayerWallWithTheInsulationInTheMiddle) {
  ASSERT_EQ(run(kThreeLayerWall), 0) << terminal.printedError;
  EXPECT_EQ(report(), threeLayerWallReport());
  EXPECT_EQ(terminal.answersLeft(), 0u);
  EXPECT_EQ(designCase.roomNumber, 2);
  EXPECT_EQ(designCase.constructionType, 1);
  EXPECT_EQ(designCase.dt, 4.0f);
  EXPECT_EQ(designCase.region.designOutdoorTemp, -31.0f);
  EXPECT_EQ(designCase.room.indoorTemp, 20.0f);
  EXPECT_EQ(designCase.conditions.index, 1);
  EXPECT_EQ(designCase.layer(1).thickness, 0.12f);
  EXPECT_EQ(designCase.layer(2).thickness, 0.0f);
  EXPECT_EQ(designCase.layer(3).thickness, 0.38f);
}

TEST_F(InputDialog, SingleLayerRoofUnderConditionsB) {
  // Region 11 lies in the normal zone; room 2 has the normal regime: conditions B.
  const int status = run(answers({kStartUpPauses, kIdentification, kRegionListPauses,
                                  {"11", "0"}, kRoomListPauses, {"2", "0"}, {"2", "0"},
                                  {"1", "0"}, kListOnce, {"7", "0"}, {""}}));
  ASSERT_EQ(status, 0) << terminal.printedError;
  EXPECT_EQ(terminal.answersLeft(), 0u);
  EXPECT_EQ(report(), identificationSection() + regionSection(sampleRegionRow(11)) +
                          roomSection(kMultiStorey, sampleRoomRow(2)) +
                          constructionSection(kRoof, "3.0") +
                          materialsSection(zone(2), regime(2), "B ",
                                           {materialRow(" 1", 7, " 380.", "  .570", "10.700")}));
  EXPECT_EQ(designCase.insulationLayer, 1);
  EXPECT_EQ(designCase.layer(1).thickness, 0.0f);
}

TEST_F(InputDialog, TenLayersFloorOverABasementOfAPublicBuilding) {
  std::vector<std::string> materials;
  std::vector<std::string> thicknesses = {""};
  for (int i = 1; i <= 10; ++i) {
    materials.push_back(std::to_string(i));
    if (i != 5) thicknesses.push_back(i < 10 ? "0.0" + std::to_string(i) : "0.10");
  }
  // Region 3 is dry, room 17 normal: conditions A; room 17 is public and in group 3.
  const int status = run(answers({kStartUpPauses, kIdentification, kRegionListPauses,
                                  {"3", "0"}, kRoomListPauses, {"17", "0"}, {"3", "0"},
                                  {"10", "5", "0"}, kListOnce, materials, {"0"}, thicknesses,
                                  {"0"}}));
  ASSERT_EQ(status, 0) << terminal.printedError;
  EXPECT_EQ(terminal.answersLeft(), 0u);
  const std::vector<std::string> rows = tenLayerMaterialRows();
  EXPECT_EQ(report(), identificationSection() + regionSection(sampleRegionRow(3)) +
                          roomSection(kPublic, sampleRoomRow(17)) +
                          constructionSection(kFloor, "2.5") +
                          materialsSection(zone(3), regime(2), "A ", rows));
  EXPECT_EQ(designCase.layer(10).thickness, 0.1f);
  EXPECT_EQ(designCase.layer(4).thickness, 0.04f);
  EXPECT_EQ(designCase.layer(5).thickness, 0.0f);
  EXPECT_EQ(designCase.layer(6).thickness, 0.06f);
  // Layer 10 shows as an asterisk in the thickness echo.
  const Screen& echo = terminal.screensAtReads.back();
  EXPECT_NE(rowHolding(echo, "ТОЛЩИНА СЛОЯ * -   .10 м"), 0);
}

TEST_F(InputDialog, AChangeAtEveryChangeQuestion) {
  const int status = run(answers(
      {kStartUpPauses,
       {"Иванов И.И., ПГС, 3 курс, гр. 31", "Первая", "1", "Вторая", "2", "Трехслойная стена",
        "0"},
       kRegionListPauses, {"5", "1"}, kRegionListPauses, {"7", "2"}, kRegionListPauses,
       {"9", "-1"}, kRegionListPauses, {"12", "0"},
       kRoomListPauses, {"4", "1"}, kRoomListPauses, {"19", "-1"}, kRoomListPauses, {"2", "0"},
       {"3", "1", "2", "1", "1", "2"},  // 2 accepts the wall
       {"2", "1", "1", "5", "4", "2", "3", "2", "-1", "3", "2", "0"},
       kMaterialListPauses, {"1"}, kMaterialListPauses, {"-1"}, kListOnce,
       {"1", "12", "26", "2", "3"}, kMaterialListPauses, {"25", "1", "2"}, kMaterialListPauses,
       {"12", "0"},
       {"", "0.1", "0.38", "1", "1", "0.12", "2", "3", "0.4", "-1", "3", "0.38", "0"}}));
  ASSERT_EQ(status, 0) << terminal.printedError;
  EXPECT_EQ(terminal.answersLeft(), 0u);
  EXPECT_EQ(report(), threeLayerWallReport());
  EXPECT_EQ(designCase.layer(1).thickness, 0.12f);
  EXPECT_EQ(designCase.layer(3).thickness, 0.38f);
}

TEST_F(InputDialog, Material15HasNoCaptionInTheReportAnd14Has) {
  const int status = run(answers({kStartUpPauses, kIdentification, kRegionListPauses,
                                  {"12", "0"}, kRoomListPauses, {"2", "0"}, {"1", "0"},
                                  {"2", "2", "0"}, kListOnce, {"15", "14", "0"},
                                  {"", "0.2", "0"}}));
  ASSERT_EQ(status, 0) << terminal.printedError;
  const std::string materials =
      materialsSection(zone(3), regime(2), "A ",
                       {materialRow(" 1", 15, " 700.", "  .550", " 6.500"), captionLine(2),
                        materialRow(" 2", 14, " 660.", "  .540", " 6.400")});
  EXPECT_EQ(report().substr(report().size() - materials.size()), materials);
}

TEST_F(InputDialog, RefusedNumbersAtEveryPromptLeaveTheSameReport) {
  const int status = run(answers(
      {kStartUpPauses, kIdentification, kRegionListPauses, {"0", "46", "12", "0"},
       kRoomListPauses, {"-2", "29", "2", "0"}, {"0", "4", "1", "0"},
       {"0", "11", "3", "4", "0", "2", "0"}, kListOnce,
       {"42", "1", "0", "12", "25", "1", "4", "1"}, kMaterialListPauses, {"0", "1", "0"},
       {"", "0.12", "0.38", "1", "0", "4", "3", "0.38", "0"}}));
  ASSERT_EQ(status, 0) << terminal.printedError;
  EXPECT_EQ(terminal.answersLeft(), 0u);
  EXPECT_EQ(report(), threeLayerWallReport());
}

TEST_F(InputDialog, BadNumberInTheRoomStageLeavesTheIdentificationAndTheRegionSection) {
  const int status = run(answers({kStartUpPauses, kIdentification, kRegionListPauses,
                                  {"12", "0"}, kRoomListPauses, {"два"}}));
  EXPECT_EQ(status, 1);
  EXPECT_NE(cp866ToUtf8(terminal.printedError).find("не целое число"), std::string::npos)
      << terminal.printedError;
  EXPECT_EQ(report(), identificationSection() + regionSection(sampleRegionRow(12)));
}

}  // namespace
}  // namespace varmikon
