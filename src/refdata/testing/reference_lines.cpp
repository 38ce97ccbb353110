#include "refdata/testing/reference_lines.h"

#include <cstdio>

#include "codepage/cp866.h"
#include "refdata/testing/fixed_line.h"

namespace varmikon {
namespace {

// A value in hundredths written with its point: 41 gives "0.41", 1010 gives "10.10".
std::string hundredths(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", value / 100, value % 100);
  return text;
}

// The groups of BASE3 after its 9 heading lines: the lines before the rows (the caption the
// last of them, if the group has one) and the rows.
struct MaterialGroup {
  int openingLines;
  int captionGroup;  // 0 for none
  int firstRow;
  int lastRow;
};
constexpr int kMaterialHeadingLines = 9;
constexpr MaterialGroup kMaterialGroups[] = {{2, 0, 1, 9},   {4, 2, 10, 19}, {4, 3, 20, 27},
                                             {4, 4, 28, 38}, {3, 0, 39, 39}, {3, 0, 40, 41}};

std::vector<std::string> filler(const std::string& what, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(FixedLine().at(1, what + " " + twoDigits(i)));
  return lines;
}

// The sample's lines around the rows: "шапка 01" to "шапка 09", then "группа g 01" ... for
// the lines that open group g.
std::string sampleMaterialFiller(int line) {
  if (line <= kMaterialHeadingLines) return FixedLine().at(1, "шапка " + twoDigits(line));
  int start = kMaterialHeadingLines;
  int number = 1;
  for (const MaterialGroup& group : kMaterialGroups) {
    if (line <= start + group.openingLines) {
      return FixedLine().at(1, "группа " + std::to_string(number) + " " + twoDigits(line - start));
    }
    start += group.openingLines + group.lastRow - group.firstRow + 1;
    ++number;
  }
  return {};
}

}  // namespace

std::string twoDigits(int number) {
  return std::string(number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

std::string regionLine(const RegionRow& row) {
  return FixedLine()
      .at(3, row.name)
      .endingAt(35, row.absoluteMinimum)
      .endingAt(41, row.coldestDay)
      .endingAt(47, row.coldestFiveDays)
      .endingAt(54, row.heatingPeriodTemp)
      .endingAt(59, row.heatingPeriodDays)
      .at(67, row.humidityZone)
      .at(74, row.constructionClimateRegion);
}

std::string roomLine(const RoomRow& row) {
  return FixedLine()
      .at(3, row.code)
      .at(17, row.name)
      .endingAt(59, row.indoorTemp)
      .endingAt(66, row.indoorHumidity)
      .at(74, row.humidityRegime)
      .endingAt(93, row.vapourPressure);
}

std::string narrowMaterialLine(const MaterialRow& row) {
  return FixedLine()
      .at(4, row.name)
      .endingAt(47, row.density)
      .endingAt(55, row.conductivityA)
      .endingAt(62, row.conductivityB)
      .endingAt(70, row.assimilationA)
      .endingAt(78, row.assimilationB);
}

std::string wideMaterialLine(const MaterialRow& row) {
  return FixedLine()
      .at(4, row.name)
      .endingAt(47, row.density)
      .endingAt(56, row.conductivityA)
      .endingAt(63, row.conductivityB)
      .endingAt(70, row.assimilationA)
      .endingAt(78, row.assimilationB);
}

std::string materialLine(int number, const MaterialRow& row) {
  return number >= 40 ? wideMaterialLine(row) : narrowMaterialLine(row);
}

int materialRowLine(int number) {
  int line = kMaterialHeadingLines;
  for (const MaterialGroup& group : kMaterialGroups) {
    line += group.openingLines;
    if (number <= group.lastRow) return line + number - group.firstRow + 1;
    line += group.lastRow - group.firstRow + 1;
  }
  return 0;
}

int materialCaptionLine(int group) {
  for (const MaterialGroup& g : kMaterialGroups) {
    if (g.captionGroup == group) return materialRowLine(g.firstRow) - 1;
  }
  return 0;
}

std::vector<std::string> materialFileLines(const std::vector<MaterialRow>& rows,
                                           const std::array<std::string, 3>& captions,
                                           const std::function<std::string(int)>& between) {
  std::vector<std::string> lines;
  for (int line = 1; line <= kMaterialFileLines; ++line) lines.push_back(between(line));
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    lines.at(static_cast<size_t>(materialRowLine(n) - 1)) =
        materialLine(n, rows.at(static_cast<size_t>(n - 1)));
  }
  for (int group = 2; group <= 4; ++group) {
    lines.at(static_cast<size_t>(materialCaptionLine(group) - 1)) =
        FixedLine().at(1, captions.at(static_cast<size_t>(group - 2)));
  }
  return lines;
}

std::vector<RegionRow> sampleRegions() {
  std::vector<RegionRow> rows;
  for (int k = 1; k <= 45; ++k) {
    RegionRow row;
    row.name = "ГОРОД-" + twoDigits(k);
    row.humidityZone = std::to_string((k - 1) % 3 + 1);
    rows.push_back(row);
  }
  return rows;
}

std::vector<RoomRow> sampleRooms() {
  std::vector<RoomRow> rows;
  for (int k = 1; k <= 28; ++k) {
    RoomRow row;
    row.code = "КОД-" + twoDigits(k);
    row.name = "ПОМЕЩЕНИЕ-" + twoDigits(k);
    row.humidityRegime = std::to_string((k - 1) % 3 + 1);
    rows.push_back(row);
  }
  return rows;
}

std::vector<MaterialRow> sampleMaterials() {
  std::vector<MaterialRow> rows;
  for (int k = 1; k <= 41; ++k) {
    rows.push_back({"МАТЕРИАЛ-" + twoDigits(k), std::to_string(100 + 40 * k), hundredths(40 + k),
                    hundredths(50 + k), hundredths(500 + 10 * k), hundredths(1000 + 10 * k)});
  }
  return rows;
}

std::array<std::string, 3> sampleCaptions() {
  return {" ГРУППА 2: БЕТОНЫ", " ГРУППА 3: РАСТВОРЫ", " ГРУППА 4: КИРПИЧНЫЕ КЛАДКИ"};
}

std::vector<std::string> regionFileLines(const std::vector<RegionRow>& rows) {
  std::vector<std::string> lines = filler("заголовок", kRegionHeadingLines);
  for (const RegionRow& row : rows) lines.push_back(regionLine(row));
  return lines;
}

std::vector<std::string> roomFileLines(const std::vector<RoomRow>& rows) {
  std::vector<std::string> lines = filler("заголовок", kRoomHeadingLines);
  for (const RoomRow& row : rows) lines.push_back(roomLine(row));
  return lines;
}

std::vector<std::string> materialFileLines(const std::vector<MaterialRow>& rows,
                                           const std::array<std::string, 3>& captions) {
  return materialFileLines(rows, captions, sampleMaterialFiller);
}

void writeRegionFile(const TempFolder& folder, const std::vector<RegionRow>& rows) {
  folder.write("BASE1", crlfFile(regionFileLines(rows)));
}

void writeRoomFile(const TempFolder& folder, const std::vector<RoomRow>& rows) {
  folder.write("BASE2", crlfFile(roomFileLines(rows)));
}

void writeMaterialFile(const TempFolder& folder, const std::vector<MaterialRow>& rows,
                       const std::array<std::string, 3>& captions) {
  folder.write("BASE3", crlfFile(materialFileLines(rows, captions)));
}

}  // namespace varmikon
