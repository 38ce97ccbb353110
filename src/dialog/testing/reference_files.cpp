#include "dialog/testing/reference_files.h"

#include <cstdio>

#include "codepage/cp866.h"
#include "refdata/testing/fixed_line.h"

namespace varmikon {
namespace {

std::string twoDigits(int k) {
  char text[sizeof "-2147483648"];  // room for every int, so nothing is cut
  std::snprintf(text, sizeof text, "%02d", k);
  return text;
}

// A value in hundredths written with its point: 41 gives "0.41", 1010 gives "10.10".
std::string hundredths(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", value / 100, value % 100);
  return text;
}

std::vector<std::string> filler(const std::string& what, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(FixedLine().at(1, what + " " + twoDigits(i)));
  return lines;
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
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

void appendMaterials(std::vector<std::string>& lines, const std::vector<MaterialRow>& rows,
                     int first, int last) {
  for (int k = first; k <= last; ++k) {
    const MaterialRow& row = rows.at(static_cast<size_t>(k - 1));
    lines.push_back(k >= 40 ? wideMaterialLine(row) : narrowMaterialLine(row));
  }
}

}  // namespace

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

void writeRegionFile(const TempFolder& folder, const std::vector<RegionRow>& rows) {
  std::vector<std::string> lines = filler("заголовок", 15);
  for (const RegionRow& row : rows) lines.push_back(regionLine(row));
  folder.write("BASE1", crlfFile(lines));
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

void writeRoomFile(const TempFolder& folder, const std::vector<RoomRow>& rows) {
  std::vector<std::string> lines = filler("заголовок", 9);
  for (const RoomRow& row : rows) lines.push_back(roomLine(row));
  folder.write("BASE2", crlfFile(lines));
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

// Lines 1-9 head, then each group's opening lines (the caption last) and rows.
void writeMaterialFile(const TempFolder& folder, const std::vector<MaterialRow>& rows,
                       const std::array<std::string, 3>& captions) {
  std::vector<std::string> lines = filler("шапка", 9);
  append(lines, filler("группа 1", 2));
  appendMaterials(lines, rows, 1, 9);
  const int groups[3][2] = {{10, 19}, {20, 27}, {28, 38}};
  for (size_t g = 0; g < 3; ++g) {
    append(lines, filler("группа " + std::to_string(g + 2), 3));
    lines.push_back(cp(captions[g]));
    appendMaterials(lines, rows, groups[g][0], groups[g][1]);
  }
  append(lines, filler("группа 5", 3));
  appendMaterials(lines, rows, 39, 39);
  append(lines, filler("группа 6", 3));
  appendMaterials(lines, rows, 40, 41);
  folder.write("BASE3", crlfFile(lines));
}

// GCC 12 sees an overlapping copy in std::string's insert, inlined here, where none can
// happen (GCC bug 105651); the warning is silenced for this function only.
#pragma GCC diagnostic push
#ifndef __clang__  // clang has no such warning
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::vector<std::string> sampleTemplate(const std::string& name, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(name + " СТРОКА " + twoDigits(i));
  return lines;
}
#pragma GCC diagnostic pop

void writeTextFile(const TempFolder& folder, const std::string& name,
                   const std::vector<std::string>& utf8Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8Lines) lines.push_back(cp(line));
  folder.write(name, crlfFile(lines));
}

void writeSampleFiles(const TempFolder& folder) {
  writeRegionFile(folder, sampleRegions());
  writeRoomFile(folder, sampleRooms());
  writeMaterialFile(folder, sampleMaterials(), sampleCaptions());
  writeTextFile(folder, "BASE10", sampleTemplate("BASE10", 16));
  writeTextFile(folder, "BASE20", sampleTemplate("BASE20", 11));
  writeTextFile(folder, "BASE30", sampleTemplate("BASE30", 8));
}

}  // namespace varmikon
