#pragma once
// The fixed-column layouts of BASE1, BASE2 and BASE3, written down once for every test that
// makes such a file: each data line built from its fields as written in the file (UTF-8),
// and the place of every line in the file.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/testing/temp_folder.h"

namespace varmikon {

// The number of a sample line or record, in two digits at least: 7 gives "07".
std::string twoDigits(int number);

// BASE1: 15 heading lines, then one line per region.
inline constexpr int kRegionHeadingLines = 15;
inline constexpr int kRegionFileLines = 60;

// One data line of BASE1, its fields as written in the file.
struct RegionRow {
  std::string name;                        // from column 3
  std::string absoluteMinimum = "-42";     // ending in column 35
  std::string coldestDay = "-35";          // ending in column 41
  std::string coldestFiveDays = "-31";     // ending in column 47
  std::string heatingPeriodTemp = "-3.5";  // ending in column 54
  std::string heatingPeriodDays = "214";   // ending in column 59
  std::string humidityZone = "2";          // column 67
  std::string constructionClimateRegion = "3";             // column 74
};
std::string regionLine(const RegionRow& row);

// BASE2: 9 heading lines, then one line per room.
inline constexpr int kRoomHeadingLines = 9;
inline constexpr int kRoomFileLines = 37;

// One data line of BASE2.
struct RoomRow {
  std::string code;                     // from column 3
  std::string name;                     // from column 17
  std::string indoorTemp = "20";        // ending in column 59
  std::string indoorHumidity = "55";    // ending in column 66
  std::string humidityRegime = "2";     // column 74
  std::string vapourPressure = "1285";  // ending in column 93
};
std::string roomLine(const RoomRow& row);

// BASE3: 70 lines in six groups of rows; groups 2 to 4 open with their caption line.
inline constexpr int kMaterialFileLines = 70;

// One data row of BASE3.
struct MaterialRow {
  std::string name;  // from column 4
  std::string density;
  std::string conductivityA;
  std::string conductivityB;
  std::string assimilationA;
  std::string assimilationB;
};
// Rows 1 to 39 are narrow; rows 40 and 41 wide, with wider conductivity fields.
std::string narrowMaterialLine(const MaterialRow& row);
std::string wideMaterialLine(const MaterialRow& row);
std::string materialLine(int number, const MaterialRow& row);

// Lines of BASE3, counted from 1: the line of row `number` and of the caption of `group`.
int materialRowLine(int number);
int materialCaptionLine(int group);
// A whole BASE3 of these 41 rows and 3 captions (UTF-8); every other line is `between` of
// its line number.
std::vector<std::string> materialFileLines(const std::vector<MaterialRow>& rows,
                                           const std::array<std::string, 3>& captions,
                                           const std::function<std::string(int)>& between);

// Sample files: 45 regions "ГОРОД-01" to "ГОРОД-45", region k in humidity zone
// (k - 1) % 3 + 1; 28 rooms "ПОМЕЩЕНИЕ-01" to "ПОМЕЩЕНИЕ-28", room k with humidity regime
// (k - 1) % 3 + 1; 41 materials "МАТЕРИАЛ-01" to "МАТЕРИАЛ-41", material k with density
// 100 + 40k, conductivity A (40 + k) / 100 and B (50 + k) / 100, S under A 5 + k / 10 and
// under B 10 + k / 10.
std::vector<RegionRow> sampleRegions();
std::vector<RoomRow> sampleRooms();
std::vector<MaterialRow> sampleMaterials();
// Captions of groups 2, 3 and 4 (UTF-8), each starting with a blank.
std::array<std::string, 3> sampleCaptions();

// The lines of whole files (code page 866) with filler heading lines, and the files written.
std::vector<std::string> regionFileLines(const std::vector<RegionRow>& rows);
std::vector<std::string> roomFileLines(const std::vector<RoomRow>& rows);
std::vector<std::string> materialFileLines(const std::vector<MaterialRow>& rows,
                                           const std::array<std::string, 3>& captions);
void writeRegionFile(const TempFolder& folder, const std::vector<RegionRow>& rows);
void writeRoomFile(const TempFolder& folder, const std::vector<RoomRow>& rows);
void writeMaterialFile(const TempFolder& folder, const std::vector<MaterialRow>& rows,
                       const std::array<std::string, 3>& captions);

}  // namespace varmikon
