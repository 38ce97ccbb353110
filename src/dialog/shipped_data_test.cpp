// The data files that go with the program: they load, and their values and frames agree
// with the norms and with the report rows the stages print between the template lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "dialog/select_layers.h"
#include "dialog/select_region.h"
#include "dialog/select_room.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"
#include "files/data_files.h"
#include "files/testing/temp_folder.h"
#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"

namespace varmikon {
namespace {

// Saturation vapour pressure over water, Pa, for 0 to 30 °C (SNiP II-3-79**).
constexpr float kSaturation[31] = {611,  657,  705,  759,  813,  872,  935,  1001, 1072, 1148, 1228,
                                   1312, 1403, 1497, 1599, 1705, 1817, 1937, 2064, 2197, 2338, 2488,
                                   2644, 2809, 2984, 3168, 3363, 3567, 3782, 4005, 4246};

// Humidity regime by SNiP II-3-79**, Table 1, numbered as the room file has it:
// 1 humid or wet, 2 normal, 3 dry.
int regimeByNorm(float temperature, float humidity) {
  struct Limits {
    float dryUpTo;
    float normalUpTo;
  };
  const Limits limits = temperature <= 12   ? Limits{60, 75}
                        : temperature <= 24 ? Limits{50, 60}
                                            : Limits{40, 50};
  if (humidity <= limits.dryUpTo) return 3;
  if (humidity <= limits.normalUpTo) return 2;
  return 1;
}

// Box-drawing characters with a stroke up or down, in code page 866.
bool hasStrokeUp(unsigned char c) {
  const std::string up = cp("│└┘├┤┴┼");
  return up.find(static_cast<char>(c)) != std::string::npos;
}
bool hasStrokeDown(unsigned char c) {
  const std::string down = cp("│┌┐├┤┬┼");
  return down.find(static_cast<char>(c)) != std::string::npos;
}
bool isVertical(unsigned char c) { return hasStrokeUp(c) || hasStrokeDown(c); }

// Columns (from 1) of a line whose characters pass the test.
std::set<int> columnsWhere(const std::string& line, bool (*test)(unsigned char)) {
  std::set<int> columns;
  for (size_t i = 0; i < line.size(); ++i) {
    if (test(static_cast<unsigned char>(line[i]))) columns.insert(static_cast<int>(i) + 1);
  }
  return columns;
}

// Report columns of a template's frame: ten blanks stand before every copied line.
std::set<int> inReport(const std::set<int>& templateColumns) {
  std::set<int> columns;
  for (const int c : templateColumns) columns.insert(c + 10);
  return columns;
}

struct Template {
  const char* name;
  int lines;      // head lines and the closing line
  size_t width;   // columns of each line that the report copies
  std::set<int> frame;
};

const Template kRegionTemplate{"BASE10", 16, 72, {1, 31, 37, 43, 49, 55, 62, 72}};
const Template kRoomTemplate{"BASE20", 11, 105, {2, 41, 49, 55, 67, 91}};
const Template kMaterialTemplate{"BASE30", 8, 80, {2, 7, 44, 53, 65, 80}};

// The report lines a stage writes between its template's lines, that is the rows of its
// table; the captions between material rows have no bar and are left out.
std::vector<std::string> tableRows(const std::string& report, const std::vector<std::string>& frame) {
  std::vector<std::string> rows;
  size_t start = 0;
  for (size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = report.substr(start, end - start);
    const bool fromTemplate =
        line.size() > 10 && std::find(frame.begin(), frame.end(), line.substr(10)) != frame.end();
    if (!fromTemplate && !columnsWhere(line, isVertical).empty()) rows.push_back(line);
  }
  return rows;
}

class ShippedDataTest : public testing::Test {
 protected:
  ShippedDataTest() {
    copyShippedData(folder.path());
    loadRegions(regions, files);
    loadRooms(rooms, files);
    loadMaterials(materials, files);
  }

  // The lines of a template as the report copies them.
  std::vector<std::string> templateLines(const Template& shape) {
    DataFile file = files.open(shape.name);
    std::vector<std::string> lines;
    for (int i = 0; i < shape.lines; ++i) lines.push_back(file.readTextLine(shape.width));
    return lines;
  }

  // Bars only in frame columns; the lines just above and below the row meet it in all.
  void expectTemplateFrame(const Template& shape) {
    SCOPED_TRACE(shape.name);
    const std::vector<std::string> lines = templateLines(shape);
    for (size_t i = 0; i < lines.size(); ++i) {
      for (const int column : columnsWhere(lines[i], isVertical)) {
        EXPECT_TRUE(shape.frame.count(column)) << "line " << i + 1 << ", column " << column;
      }
    }
    const std::string& above = lines[lines.size() - 2];
    const std::string& below = lines.back();
    EXPECT_EQ(columnsWhere(above, hasStrokeDown), shape.frame) << cp866ToUtf8(above);
    EXPECT_EQ(columnsWhere(below, hasStrokeUp), shape.frame) << cp866ToUtf8(below);
  }

  // Runs a stage on the shipped data with these answers; every table row it writes has its
  // bars in the frame columns of the template. Returns how many rows it wrote.
  size_t expectStageRowsInFrame(const Template& shape, const std::vector<std::string>& script,
                                const std::function<void(StageWorld&)>& stage) {
    StageWorld world(script);
    copyShippedData(world.folder.path());
    stage(world);
    const std::vector<std::string> rows = tableRows(world.reportText(), templateLines(shape));
    for (const std::string& row : rows) {
      EXPECT_EQ(columnsWhere(row, isVertical), inReport(shape.frame))
          << shape.name << ": " << cp866ToUtf8(row);
    }
    return rows.size();
  }

  TempFolder folder;
  DataFiles files{folder.path()};
  RegionTable regions;
  RoomTable rooms;
  MaterialTable materials;
};

TEST_F(ShippedDataTest, AllSixFilesLoad) {
  EXPECT_EQ(templateLines(kRegionTemplate).size(), 16u);
  EXPECT_EQ(templateLines(kRoomTemplate).size(), 11u);
  EXPECT_EQ(templateLines(kMaterialTemplate).size(), 8u);
}

TEST_F(ShippedDataTest, EveryConductivityIsPositive) {
  for (int n = 1; n <= MaterialTable::kCount; ++n) {
    EXPECT_GT(materials.at(n).conductivityA, 0.0f) << n;
    EXPECT_GT(materials.at(n).conductivityB, 0.0f) << n;
  }
}

TEST_F(ShippedDataTest, EveryRegionHasAHumidityZone) {
  for (int n = 1; n <= RegionTable::kCount; ++n) {
    EXPECT_GE(regions.at(n).humidityZone, 1) << n;
    EXPECT_LE(regions.at(n).humidityZone, 3) << n;
  }
}

TEST_F(ShippedDataTest, EveryRoomsRegimeFollowsItsTemperatureAndHumidity) {
  for (int n = 1; n <= RoomTable::kCount; ++n) {
    const Room& room = rooms.at(n);
    EXPECT_EQ(room.humidityRegime, regimeByNorm(room.indoorTemp, room.indoorHumidity))
        << n << ": " << room.indoorTemp << " °C, " << room.indoorHumidity << " %";
  }
}

TEST_F(ShippedDataTest, EveryRoomsVapourPressureFollowsItsHumidityWithin1Percent) {
  for (int n = 1; n <= RoomTable::kCount; ++n) {
    const Room& room = rooms.at(n);
    SCOPED_TRACE(n);
    const float t = room.indoorTemp;
    ASSERT_EQ(t, std::floor(t)) << "the saturation table has whole degrees only";
    ASSERT_GE(t, 0.0f);
    ASSERT_LE(t, 30.0f);
    const double expected = room.indoorHumidity / 100.0 * kSaturation[static_cast<int>(t)];
    EXPECT_NEAR(room.vapourPressure, expected, expected / 100);
  }
}

TEST_F(ShippedDataTest, TemplateFramesLineUpWithTheReportRows) {
  expectTemplateFrame(kRegionTemplate);
  expectTemplateFrame(kRoomTemplate);
  expectTemplateFrame(kMaterialTemplate);
  for (int n = 1; n <= RegionTable::kCount; ++n) {
    SCOPED_TRACE("region " + std::to_string(n));
    const size_t rows = expectStageRowsInFrame(
        kRegionTemplate, answers({kRegionListPauses, {std::to_string(n), "0"}}),
        [](StageWorld& world) {
          RegionTable regions;
          selectRegion(world.designCase, regions, world.console, world.report, world.files);
        });
    EXPECT_EQ(rows, 1u);
  }
  for (int n = 1; n <= RoomTable::kCount; ++n) {
    SCOPED_TRACE("room " + std::to_string(n));
    const size_t rows = expectStageRowsInFrame(
        kRoomTemplate, answers({kRoomListPauses, {std::to_string(n), "0"}}),
        [](StageWorld& world) {
          RoomTable rooms;
          selectRoom(world.designCase, rooms, world.console, world.report, world.files);
        });
    EXPECT_EQ(rows, 1u);
  }
  // Three materials a run, under the conditions of a dry zone and a dry room, then of a
  // humid zone and a humid room: both the A and the B columns.
  std::set<std::string> conditions;
  for (const auto& [zone, regime] : {std::pair{3, 3}, std::pair{1, 1}}) {
    for (int first = 1; first <= MaterialTable::kCount; first += 3) {
      std::vector<std::string> numbers;
      for (int m = first; m < first + 3; ++m) {
        numbers.push_back(std::to_string(std::min(m, MaterialTable::kCount)));
      }
      SCOPED_TRACE("materials from " + std::to_string(first));
      const size_t rows = expectStageRowsInFrame(
          kMaterialTemplate,
          answers({{"3", "2", "0"}, kMaterialListPauses, {"0"}, numbers, {"0"}}),
          [&, zone = zone, regime = regime](StageWorld& world) {
            world.designCase.region.humidityZone = zone;
            world.designCase.room.humidityRegime = regime;
            MaterialTable table;
            selectLayers(world.designCase, table, world.console, world.report, world.files);
            conditions.insert(world.designCase.conditions.letter);
          });
      EXPECT_EQ(rows, 3u);
    }
  }
  EXPECT_EQ(conditions, (std::set<std::string>{"A ", "B "}));
}

TEST_F(ShippedDataTest, EveryCaptionStartsWithABlankAndHasNoBar) {
  for (int group = 2; group <= 4; ++group) {
    const std::string& caption = materials.caption(group);
    EXPECT_EQ(caption.at(0), ' ') << group;
    EXPECT_TRUE(columnsWhere(caption, isVertical).empty()) << cp866ToUtf8(caption);
  }
}

}  // namespace
}  // namespace varmikon
