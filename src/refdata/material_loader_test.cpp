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

namespace varmikon {
namespace {

constexpr int kLines = 70;

std::string materialName(int number) { return "Материал " + std::to_string(number); }

std::string stored(const std::string& utf8, size_t length) {
  std::string text = cp(utf8);
  text.resize(length, ' ');
  return text;
}

std::string hundredths(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Row n in the narrow layout: density 10nn, k 0.nn and 1.nn, S 10.nn and 20.nn.
std::string narrowRow(int n) {
  const std::string h = hundredths(n);
  return FixedLine()
      .at(4, materialName(n))
      .endingAt(47, std::to_string(1000 + n))
      .endingAt(55, "0." + h)
      .endingAt(62, "1." + h)
      .endingAt(70, "10." + h)
      .endingAt(78, "20." + h);
}

// Row n in the wide layout: k 1nn.25 and 2nn.25, S 3nn.25 and 4nn.25.
std::string wideRow(int n) {
  return FixedLine()
      .at(4, materialName(n))
      .endingAt(47, std::to_string(1000 + n))
      .endingAt(56, std::to_string(100 + n) + ".25")
      .endingAt(63, std::to_string(200 + n) + ".25")
      .endingAt(70, std::to_string(300 + n) + ".25")
      .endingAt(78, std::to_string(400 + n) + ".25");
}

std::string captionText(int group) { return " Подпись группы " + std::to_string(group) + ":"; }

// A BASE3 laid out in its six groups; the lines between the rows look like rows themselves,
// so that a line read out of place shows.
class MaterialLoaderTest : public LoaderFixture {
 protected:
  MaterialLoaderTest() : LoaderFixture("BASE3", 8) {
    skip(9);
    skip(2);
    rows(1, 9);
    skip(3);
    caption(2);
    rows(10, 19);
    skip(3);
    caption(3);
    rows(20, 27);
    skip(3);
    caption(4);
    rows(28, 38);
    skip(3);
    rows(39, 39);
    skip(3);
    rows(40, 41);
    EXPECT_EQ(lines.size(), static_cast<size_t>(kLines));
  }

  std::string& rowLine(int number) { return lines.at(rowIndex.at(static_cast<size_t>(number))); }
  std::string& captionLine(int group) { return lines.at(captionIndex.at(group - 2)); }
  void runLoader(Console&, DataFiles& read) override { loadMaterials(table, read); }
  void loadAgain() {
    folder.write("BASE3", crlfFile(lines));
    loadMaterials(table, files);
  }

  std::vector<size_t> rowIndex = std::vector<size_t>(42);
  std::vector<size_t> captionIndex = std::vector<size_t>(3);
  MaterialTable table;

 private:
  void skip(int count) {
    for (int i = 0; i < count; ++i) {
      lines.push_back(i % 2 == 0 ? narrowRow(50 + static_cast<int>(lines.size())) : "");
    }
  }
  void caption(int group) {
    captionIndex.at(static_cast<size_t>(group - 2)) = lines.size();
    lines.push_back(FixedLine().at(1, captionText(group)));
  }
  void rows(int first, int last) {
    for (int n = first; n <= last; ++n) {
      rowIndex.at(static_cast<size_t>(n)) = lines.size();
      lines.push_back(n >= 40 ? wideRow(n) : narrowRow(n));
    }
  }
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

TEST_F(MaterialLoaderTest, MissingFileEndsTheRun) {
  DataFiles empty(folder.path());
  try {
    loadMaterials(table, empty);
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(end.message().find("BASE3"), std::string::npos) << end.message();
  }
}

TEST_F(MaterialLoaderTest, FileOf69LinesEndsTheRunNamingLine70) {
  lines.pop_back();
  const std::string message = failedLoad();
  EXPECT_NE(message.find("BASE3"), std::string::npos) << message;
  EXPECT_NE(message.find("строка 70"), std::string::npos) << message;
}

struct BadFieldCase {
  int row;
  int column;
  const char* text;
  const char* named;
};

TEST_F(MaterialLoaderTest, FieldThatIsNoNumberEndsTheRunNamingFileLineAndColumns) {
  const BadFieldCase cases[] = {
      {1, 44, "12a4", "BASE3, строка 12, колонки 44-47"},
      {10, 52, "o.81", "BASE3, строка 25, колонки 52-55"},
      {27, 66, "1-.23", "BASE3, строка 46, колонки 66-70"},
      {39, 74, "2.9.1", "BASE3, строка 65, колонки 74-78"},
      {41, 58, "2x1.00", "BASE3, строка 70, колонки 58-63"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    const std::string good = rowLine(c.row);
    rowLine(c.row) = FixedLine(good).at(c.column, c.text);
    const std::string message = failedLoad();
    EXPECT_NE(message.find(c.named), std::string::npos) << message;
    rowLine(c.row) = good;
    files.close();
  }
}

TEST_F(MaterialLoaderTest, SecondCallReadsTheChangedFileAfresh) {
  load();
  rowLine(1) = FixedLine(narrowRow(1)).at(4, "Новый материал");
  captionLine(2) = FixedLine().at(1, " Новая подпись");
  load();
  EXPECT_EQ(table.at(1).name, stored("Новый материал", 37));
  EXPECT_EQ(table.caption(2), stored(" Новая подпись", 80));
}

}  // namespace
}  // namespace varmikon
