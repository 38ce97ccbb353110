#include "dialog/testing/reference_files.h"

#include "codepage/cp866.h"
#include "refdata/testing/fixed_line.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {

std::vector<std::string> sampleTemplate(const std::string& name, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) lines.push_back(name + " СТРОКА " + twoDigits(i));
  return lines;
}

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
