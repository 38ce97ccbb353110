#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "files/data_files.h"
#include "files/testing/temp_folder.h"
#include "refdata/region_loader.h"
#include "refdata/testing/fixed_line.h"
#include "refdata/testing/loader_fixture.h"
#include "refdata/testing/reference_lines.h"
#include "screen/console.h"
#include "terminal/testing/fake_terminal.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = kRegionHeadingLines;

std::string cityName(int number) { return "Город " + std::to_string(number); }

// A data line whose values follow from the region number.
std::string regionLine(int n) {
  return varmikon::regionLine({cityName(n), std::to_string(-(10 + n)), std::to_string(-n),
                               std::to_string(n - 50),
                               "-" + std::to_string(n / 10) + "." + std::to_string(n % 10),
                               std::to_string(100 + n), std::to_string(n % 3 + 1),
                               std::to_string(n % 4 + 1)});
}

class RegionLoaderTest : public LoaderFixture {
 protected:
  RegionLoaderTest() : LoaderFixture("BASE1", 2) {
    for (int i = 1; i <= kHeadingLines; ++i) lines.push_back("  heading " + std::to_string(i));
    for (int n = 1; n <= RegionTable::kCount; ++n) lines.push_back(regionLine(n));
  }

  std::string& dataLine(int number) { return lines.at(kHeadingLines + number - 1); }
  void runLoader(Console&, DataFiles& read) override { loadRegions(table, read); }

  RegionTable table;
};

TEST_F(RegionLoaderTest, EveryRegionGetsTheValuesOfItsColumns) {
  load();
  for (int n = 1; n <= RegionTable::kCount; ++n) {
    const Region& region = table.at(n);
    SCOPED_TRACE(n);
    EXPECT_EQ(region.name, stored(cityName(n), 21));
    EXPECT_FLOAT_EQ(region.absoluteMinimumTemp, static_cast<float>(-(10 + n)));
    EXPECT_FLOAT_EQ(region.coldestDayTemp, static_cast<float>(-n));
    EXPECT_FLOAT_EQ(region.designOutdoorTemp, static_cast<float>(n - 50));
    EXPECT_FLOAT_EQ(region.heatingPeriodTemp, -static_cast<float>(n) / 10);
    EXPECT_EQ(region.heatingPeriodDays, 100 + n);
    EXPECT_EQ(region.humidityZone, n % 3 + 1);
    EXPECT_EQ(region.constructionClimateRegion, n % 4 + 1);
  }
}

TEST_F(RegionLoaderTest, HeadingLinesWithNumbersOrEmptyAreSkipped) {
  for (int i = 0; i < kHeadingLines; ++i) {
    lines[static_cast<size_t>(i)] = i % 2 == 0 ? std::string() : regionLine(90 + i);
  }
  load();
  EXPECT_EQ(table.at(1).name, stored(cityName(1), 21));
  EXPECT_EQ(table.at(1).heatingPeriodDays, 101);
  EXPECT_EQ(table.at(45).name, stored(cityName(45), 21));
}

TEST_F(RegionLoaderTest, LinesAfterLine60AreNeverRead) {
  lines.push_back(regionLine(46));
  lines.push_back("  not a region    xxx   xxx   xxx  xxxxx  xxx       x      x");
  load();
  EXPECT_EQ(table.at(45).name, stored(cityName(45), 21));
  EXPECT_EQ(table.at(45).heatingPeriodDays, 145);
}

struct RealColumnsCase {
  int column;  // where the text starts inside columns 50-54
  const char* text;
  float expected;
};

TEST_F(RegionLoaderTest, HeatingPeriodTemperatureWithAndWithoutItsPoint) {
  const RealColumnsCase cases[] = {
      {50, "-35", -3.5f},  {52, "-35", -3.5f},  {50, " -3.5", -3.5f}, {50, "- 3 5", -3.5f},
      {50, "-35.", -35.0f}, {50, "     ", 0.0f}, {52, "7", 0.7f},      {50, "-3E1", -3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    dataLine(2) = FixedLine(regionLine(2)).at(50, "     ").at(c.column, c.text);
    folder.write("BASE1", crlfFile(lines));
    loadRegions(table, files);
    EXPECT_FLOAT_EQ(table.at(2).heatingPeriodTemp, c.expected);
    EXPECT_EQ(table.at(2).heatingPeriodDays, 102);  // the next field is untouched
  }
}

TEST_F(RegionLoaderTest, ShortAndEmptyLinesReadTheMissingFieldsAsZero) {
  dataLine(1).resize(47);  // ends with the design temperature
  dataLine(2).clear();
  load();
  const Region& cut = table.at(1);
  EXPECT_EQ(cut.name, stored(cityName(1), 21));
  EXPECT_FLOAT_EQ(cut.designOutdoorTemp, -49.0f);
  EXPECT_FLOAT_EQ(cut.heatingPeriodTemp, 0.0f);
  EXPECT_EQ(cut.heatingPeriodDays, 0);
  EXPECT_EQ(cut.humidityZone, 0);
  EXPECT_EQ(cut.constructionClimateRegion, 0);
  const Region& empty = table.at(2);
  EXPECT_EQ(empty.name, std::string(21, ' '));
  EXPECT_FLOAT_EQ(empty.absoluteMinimumTemp, 0.0f);
  EXPECT_EQ(empty.heatingPeriodDays, 0);
  EXPECT_EQ(table.at(3).heatingPeriodDays, 103);
}

TEST_F(RegionLoaderTest, ValuesOutsideTheirRangesAreStoredUnchanged) {
  dataLine(4) = FixedLine(regionLine(4)).endingAt(59, "-12").at(67, "7");
  load();
  EXPECT_EQ(table.at(4).heatingPeriodDays, -12);
  EXPECT_EQ(table.at(4).humidityZone, 7);
}

TEST_F(RegionLoaderTest, SecondCallReadsTheChangedFileAfresh) {
  load();
  dataLine(1) = FixedLine(regionLine(1)).at(3, "Новый город          ");
  dataLine(45) = FixedLine(regionLine(45)).endingAt(59, "300");
  load();
  EXPECT_EQ(table.at(1).name, stored("Новый город", 21));
  EXPECT_EQ(table.at(45).heatingPeriodDays, 300);
}

}  // namespace
}  // namespace varmikon
