#pragma once
// Small reference and template files for the stage tests: the sample BASE1, BASE2 and BASE3
// and the three report templates (code page 866, CR LF).

#include <array>
#include <string>
#include <vector>

#include "files/testing/temp_folder.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {

// Pause lines each list takes: the region and room lists one, the materials list four.
inline const std::vector<std::string> kRegionListPauses = {""};
inline const std::vector<std::string> kRoomListPauses = {""};
inline const std::vector<std::string> kMaterialListPauses = {"", "", "", ""};

// A template of `count` lines: "<name> СТРОКА 01", "<name> СТРОКА 02", ...
std::vector<std::string> sampleTemplate(const std::string& name, int count);
void writeTextFile(const TempFolder& folder, const std::string& name,
                   const std::vector<std::string>& utf8Lines);

// All six files with the sample contents; templates of 16, 11 and 8 lines.
void writeSampleFiles(const TempFolder& folder);

}  // namespace varmikon
