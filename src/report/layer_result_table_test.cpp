/*
 * Checks the layer table line by line as it stands in the file. A test builds a design case, the
 * fixture writes its table to a temporary folder and reads it back, and the result is compared
 * with lines put together from the frame constants and the row and caption helpers. The field
 * texts are typed by hand, which pins column widths, blanks and rounding.
 */
#include "report/layer_result_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/testing/calc_case.h"
#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// The 11X of the frame and row lines. It must stay above kHead and kBottom, which use it while
// they are initialised in order of definition.
const std::string m(11, ' ');
const std::vector<std::string> kHead{
    m + "┌──────┬─────────────────────────────────────┬───────────┐",
    m + "│N СЛОЯ│  НАИМЕНОВАНИЕ МАТЕРИАЛА             │ТОЛЩИНА,[м]│",
    m + "├──────┴─────────────────────────────────────┼───────────┤",
};
const std::vector<std::string> kBottom{
    m + "└────────────────────────────────────────────┴───────────┘",
    "",
};

// A row from the texts of its fields: the layer number, the name (UTF-8, padded to 37 here)
// and the thickness.
std::string expectedRow(const std::string& k, const std::string& name, const std::string& AD) {
  // The number and thickness must come at full field width, such as "  .25" for F5.2. Between the
  // bars stand 2+1+2+37+2 = 44 and 3+5+3 = 11 columns, as in the frame.
  return m + "│  " + k + "  " + cp866ToUtf8(padded(name, 37)) + "  │   " + AD + "   │";
}

// A caption starts after ten blanks, one column left of the frame.
std::string captionLine(const std::string& caption) {
  return std::string(10, ' ') + cp866ToUtf8(padded(caption, 80));
}

std::vector<std::string> table(const std::vector<std::string>& body) {
  std::vector<std::string> lines = kHead;
  lines.insert(lines.end(), body.begin(), body.end());
  lines.insert(lines.end(), kBottom.begin(), kBottom.end());
  return lines;
}

class LayerResultTableTest : public testing::Test {
 protected:
  std::vector<std::string> written(const DesignCase& designCase) {
    {
      // The inner block destroys the report before the file is read back, so that its output is
      // finished by then.
      ReportFile report(folder.file("OUT"));
      // Passes the insulation layer's own thickness as AD, so all rows print the thicknesses given
      // in the test.
      writeLayerResultTable(report, designCase, materials,
                            designCase.layer(designCase.insulationLayer).thickness);
    }
    return reportLines(folder.read("OUT"));
  }

  TempFolder folder;
  MaterialTable materials = testMaterials();
};

// Materials 14 and 15 lie on the two sides of a caption range's end; 28 then shows that a caption
// returns after a row without one.
TEST_F(LayerResultTableTest, Material14HasTheGroup2CaptionAndMaterial15None) {
  const DesignCase designCase = caseWithLayers({{14, 0.25f}, {15, 0.12f}, {28, 0.06f}}, 3);
  EXPECT_EQ(written(designCase),
            table({captionLine(" Кладка на цементно-песчаном растворе из кирпича:"),
                   expectedRow("1", "  керамич. пустотного (1400 брутто)", "  .25"),
                   expectedRow("2", "Силикатный 11-пуст. кирпич, ц-п р-р", "  .12"),
                   captionLine(" Теплоизоляция - маты минераловатные:"),
                   expectedRow("3", "  прошивные", "  .06")}));
}

TEST_F(LayerResultTableTest, SameCaptionStandsAboveEachLayerOfItsRange) {
  const DesignCase designCase = caseWithLayers({{20, 0.05f}, {20, 0.05f}}, 2);
  const std::string caption = captionLine(" Древесина сосны и ели, тепловой поток:");
  EXPECT_EQ(written(designCase),
            table({caption, expectedRow("1", "  поперек волокон", "  .05"), caption,
                   expectedRow("2", "  поперек волокон", "  .05")}));
}

// Ten layers of mortar; the tenth number does not fit I1. 2.00 m of a layer fits F5.2.
TEST_F(LayerResultTableTest, TenthLayerNumberIsTheOverflowFill) {
  std::vector<Layer> layers(10, Layer{9, 0.01f});
  // Just below 2, so rounding to two decimals has to carry through to " 2.00" instead of stopping
  // at 1.99.
  layers[9].thickness = 1.9999987f;
  const std::vector<std::string> lines = written(caseWithLayers(layers, 10));
  // 3 + 10 + 2 = 15 lines, which also shows that this material brings no caption. The assertion
  // ends the test before a short result is indexed.
  ASSERT_EQ(lines.size(), kHead.size() + 10 + kBottom.size());
  const std::string mortar = "Раствор сложный (песок,известь,цем.)";
  // The head takes indexes 0 to 2, so layer k stands at index k + 2: layer 9 at 11 and layer 10 at
  // 12.
  EXPECT_EQ(lines[3], expectedRow("1", mortar, "  .01"));
  EXPECT_EQ(lines[11], expectedRow("9", mortar, "  .01"));
  EXPECT_EQ(lines[12], expectedRow("*", mortar, " 2.00"));
}

}  // namespace
}  // namespace varmikon
