#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "files/data_files.h"
#include "failure/run_end.h"
#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"
#include "refdata/material_loader.h"
#include "refdata/testing/fixed_line.h"
#include "refdata/testing/loader_fixture.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {
namespace {

std::string materialName(int number) { return "Материал " + std::to_string(number); }

std::string stored(const std::string& utf8, size_t length) {
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

std::string hundredths(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Row n with narrow values: density 10nn, k 0.nn and 1.nn, S 10.nn and 20.nn.
MaterialRow narrowValues(int n) {
  const std::string h = hundredths(n);
  return {materialName(n), std::to_string(1000 + n), "0." + h, "1." + h, "10." + h, "20." + h};
}
std::string narrowRow(int n) { return narrowMaterialLine(narrowValues(n)); }

// Row n with wide values: k 1nn.25 and 2nn.25, S 3nn.25 and 4nn.25.
MaterialRow wideValues(int n) {
  return {materialName(n), std::to_string(1000 + n), std::to_string(100 + n) + ".25",
          std::to_string(200 + n) + ".25", std::to_string(300 + n) + ".25",
          std::to_string(400 + n) + ".25"};
}
std::string wideRow(int n) { return wideMaterialLine(wideValues(n)); }

std::string captionText(int group) { return " Подпись группы " + std::to_string(group) + ":"; }

// A BASE3 laid out in its six groups; the lines between the rows look like rows themselves,
// so that a line read out of place shows.
class MaterialLoaderTest : public LoaderFixture {
 protected:
  MaterialLoaderTest() : LoaderFixture("BASE3", 8) {
    std::vector<MaterialRow> values;
    for (int n = 1; n <= MaterialTable::kCount; ++n) {
      values.push_back(n >= 40 ? wideValues(n) : narrowValues(n));
    }
    lines = materialFileLines(values, {captionText(2), captionText(3), captionText(4)},
                              [](int line) { return line % 2 == 1 ? narrowRow(49 + line) : ""; });
  }

  std::string& rowLine(int number) {
    return lines.at(static_cast<size_t>(materialRowLine(number) - 1));
  }
  std::string& captionLine(int group) {
    return lines.at(static_cast<size_t>(materialCaptionLine(group) - 1));
  }
  void runLoader(Console&, DataFiles& read) override { loadMaterials(table, read); }
  void loadAgain() {
    folder.write("BASE3", crlfFile(lines));
    loadMaterials(table, files);
  }

  MaterialTable table;
};

void expectNarrowValues(const Material& material, int n) {
  EXPECT_EQ(material.name, stored(materialName(n), 37));
  EXPECT_FLOAT_EQ(material.density, static_cast<float>(1000 + n));
  EXPECT_FLOAT_EQ(material.conductivityA, n / 100.0f);
  EXPECT_FLOAT_EQ(material.conductivityB, 1 + n / 100.0f);
  EXPECT_FLOAT_EQ(material.assimilationA, 10 + n / 100.0f);
  EXPECT_FLOAT_EQ(material.assimilationB, 20 + n / 100.0f);
}

TEST_F(MaterialLoaderTest, EveryRowAndCaptionComesFromItsLine) {
  load();
  for (int n = 1; n <= 39; ++n) {
    SCOPED_TRACE(n);
    expectNarrowValues(table.at(n), n);
  }
  for (int n = 40; n <= 41; ++n) {
    SCOPED_TRACE(n);
    const Material& material = table.at(n);
    EXPECT_EQ(material.name, stored(materialName(n), 37));
    EXPECT_FLOAT_EQ(material.density, static_cast<float>(1000 + n));
    // Read in the narrow columns these would be cut to 40.2, 40.2, 40.25 and 40.25.
    EXPECT_FLOAT_EQ(material.conductivityA, 100 + n + 0.25f);
    EXPECT_FLOAT_EQ(material.conductivityB, 200 + n + 0.25f);
    EXPECT_FLOAT_EQ(material.assimilationA, 300 + n + 0.25f);
    EXPECT_FLOAT_EQ(material.assimilationB, 400 + n + 0.25f);
  }
  for (int group = 2; group <= 4; ++group) {
    EXPECT_EQ(table.caption(group), stored(captionText(group), 80)) << group;
  }
}

TEST_F(MaterialLoaderTest, LinesAfterLine70AreNeverRead) {
  lines.push_back(wideRow(42));
  lines.push_back("   not a material                        xxxx    xxxx   xxxx   xxxxx   xxxxx");
  load();
  EXPECT_EQ(table.at(41).name, stored(materialName(41), 37));
  EXPECT_FLOAT_EQ(table.at(41).assimilationB, 441.25f);
}

TEST_F(MaterialLoaderTest, CaptionIsPaddedOrCutTo80) {
  const std::string long90 = " " + std::string(79, 'a') + "0123456789";
  captionLine(2) = FixedLine().at(1, " Коротко");
  captionLine(3) = long90;
  captionLine(4) = "";
  load();
  EXPECT_EQ(table.caption(2), stored(" Коротко", 80));
  EXPECT_EQ(table.caption(3), long90.substr(0, 80));
  EXPECT_EQ(table.caption(4), std::string(80, ' '));
}

struct ColumnsCase {
  int column;
  const char* text;
  float Material::*field;
  float expected;
};

TEST_F(MaterialLoaderTest, NumbersWithAndWithoutTheirPoint) {
  const ColumnsCase cases[] = {
      {52, "  81", &Material::conductivityA, 0.81f},
      {52, "81  ", &Material::conductivityA, 0.81f},
      {52, ".064", &Material::conductivityA, 0.064f},
      {52, "0.81", &Material::conductivityA, 0.81f},
      {52, "   8", &Material::conductivityA, 0.08f},
      {52, "    ", &Material::conductivityA, 0.0f},
      {59, "1.  ", &Material::conductivityB, 1.0f},
      {44, "1800", &Material::density, 1800.0f},
      {44, "600.", &Material::density, 600.0f},
      {66, " 1798", &Material::assimilationA, 17.98f},
      {74, "18.95", &Material::assimilationB, 18.95f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    rowLine(5) = FixedLine(narrowRow(5)).at(c.column, c.text);
    loadAgain();
    EXPECT_FLOAT_EQ(table.at(5).*c.field, c.expected);
    EXPECT_EQ(table.at(5).name, stored(materialName(5), 37));
  }
}

TEST_F(MaterialLoaderTest, ShortRowReadsTheMissingFieldsAsZero) {
  rowLine(7) = narrowRow(7).substr(0, 62);  // ends with conductivity B
  rowLine(41) = wideRow(41).substr(0, 56);  // ends with conductivity A
  load();
  EXPECT_FLOAT_EQ(table.at(7).conductivityB, 1.07f);
  EXPECT_FLOAT_EQ(table.at(7).assimilationA, 0.0f);
  EXPECT_FLOAT_EQ(table.at(7).assimilationB, 0.0f);
  EXPECT_FLOAT_EQ(table.at(41).conductivityA, 141.25f);
  EXPECT_FLOAT_EQ(table.at(41).conductivityB, 0.0f);
  EXPECT_FLOAT_EQ(table.at(41).assimilationB, 0.0f);
}

TEST_F(MaterialLoaderTest, NameRunningPastColumn40IsCut) {
  const std::string name40 = "Очень длинное наименование материала!XYZ";  // columns 4-43
  rowLine(6) = FixedLine(narrowRow(6)).at(4, name40);
  load();
  EXPECT_EQ(table.at(6).name, cp("Очень длинное наименование материала!"));
  EXPECT_FLOAT_EQ(table.at(6).density, 1006.0f);
}

TEST_F(MaterialLoaderTest, OnlyRows40And41AreReadInTheWideLayout) {
  rowLine(39) = wideRow(39);
  load();
  // The narrow columns take the middle of the wide fields.
  EXPECT_FLOAT_EQ(table.at(39).conductivityA, 39.2f);
  EXPECT_FLOAT_EQ(table.at(39).conductivityB, 39.2f);
  EXPECT_FLOAT_EQ(table.at(39).assimilationA, 39.25f);
  EXPECT_FLOAT_EQ(table.at(39).assimilationB, 39.25f);
}

TEST_F(MaterialLoaderTest, NarrowRowInTheWideRowsReadsTheSameWhenItsGapsAreBlank) {
  // Every narrow field lies inside its wide field, and blanks are ignored.
  rowLine(40) = narrowRow(40);
  load();
  expectNarrowValues(table.at(40), 40);
}

TEST_F(MaterialLoaderTest, SecondCallReadsTheChangedFileAfresh) {
  load();
  rowLine(1) = FixedLine(narrowRow(1)).at(4, "Новый материал");
  captionLine(2) = FixedLine().at(1, " Новая подпись");
  load();
  EXPECT_EQ(table.at(1).name, stored("Новый материал", 37));
  EXPECT_EQ(table.caption(2), stored(" Новая подпись", 80));
}

TEST_F(MaterialLoaderTest, AOneByteChangeIsSeenAndUnchangedBytesFillAnyTableAlike) {
  load();
  rowLine(9) = FixedLine(narrowRow(9)).at(44, "1019");  // the size kept
  loadAgain();
  EXPECT_FLOAT_EQ(table.at(9).density, 1019.0f);
  MaterialTable other;
  other.at(9).density = -1;
  other.caption(3) = "";
  loadMaterials(other, files);
  EXPECT_FLOAT_EQ(other.at(9).density, 1019.0f);
  EXPECT_EQ(other.caption(3), stored(captionText(3), 80));
  for (int n = 1; n <= MaterialTable::kCount; ++n) EXPECT_EQ(other.at(n).name, table.at(n).name);
}

}  // namespace
}  // namespace varmikon
