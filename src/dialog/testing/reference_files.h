#pragma once
// Small reference and template files for the stage tests, in the fixed layouts of BASE1,
// BASE2, BASE3 and of the three report templates (code page 866, CR LF).

#include <array>
#include <string>
#include <vector>

#include "files/testing/temp_folder.h"

namespace varmikon {

// Pause lines each list takes: the region and room lists one, the materials list four.
inline const std::vector<std::string> kRegionListPauses = {""};
inline const std::vector<std::string> kRoomListPauses = {""};
inline const std::vector<std::string> kMaterialListPauses = {"", "", "", ""};

// One data line of BASE1, its fields as written in the file (UTF-8).
struct RegionRow {
  std::string name;
  std::string absoluteMinimum = "-42";
  std::string coldestDay = "-35";
  std::string coldestFiveDays = "-31";
  std::string heatingPeriodTemp = "-3.5";
  std::string heatingPeriodDays = "214";
  std::string humidityZone = "2";
  std::string constructionClimateRegion = "3";
};

// 45 regions "ГОРОД-01" to "ГОРОД-45"; region k lies in humidity zone (k - 1) % 3 + 1.
std::vector<RegionRow> sampleRegions();
void writeRegionFile(const TempFolder& folder, const std::vector<RegionRow>& rows);

// One data line of BASE2.
struct RoomRow {
  std::string code;
  std::string name;
  std::string indoorTemp = "20";
  std::string indoorHumidity = "55";
  std::string humidityRegime = "2";
  std::string vapourPressure = "1285";
};

// 28 rooms "ПОМЕЩЕНИЕ-01" to "ПОМЕЩЕНИЕ-28"; room k has humidity regime (k - 1) % 3 + 1.
std::vector<RoomRow> sampleRooms();
void writeRoomFile(const TempFolder& folder, const std::vector<RoomRow>& rows);

// One data row of BASE3.
struct MaterialRow {
  std::string name;
  std::string density;
  std::string conductivityA;
  std::string conductivityB;
  std::string assimilationA;
  std::string assimilationB;
};

// 41 materials "МАТЕРИАЛ-01" to "МАТЕРИАЛ-41"; material k has density 100 + 40k,
// conductivity A (40 + k) / 100 and B (50 + k) / 100, S under A 5 + k / 10 and under B
// 10 + k / 10.
std::vector<MaterialRow> sampleMaterials();
// Captions of groups 2, 3 and 4 (UTF-8), each starting with a blank.
std::array<std::string, 3> sampleCaptions();
void writeMaterialFile(const TempFolder& folder, const std::vector<MaterialRow>& rows,
                       const std::array<std::string, 3>& captions);

// A template of `count` lines: "<name> СТРОКА 01", "<name> СТРОКА 02", ...
std::vector<std::string> sampleTemplate(const std::string& name, int count);
void writeTextFile(const TempFolder& folder, const std::string& name,
                   const std::vector<std::string>& utf8Lines);

// All six files with the sample contents; templates of 16, 11 and 8 lines.
void writeSampleFiles(const TempFolder& folder);

}  // namespace varmikon
