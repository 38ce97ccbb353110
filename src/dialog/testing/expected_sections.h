#pragma once
// The report sections of the input stages as they must read, built from the
// values already rendered by hand, for the sample files of reference_files.h. Every text is
// returned in code page 866 with its lines ended by CR LF.

#include <string>
#include <vector>

namespace varmikon {

// The student line or the title: ten blanks and the 80 characters.
std::string identificationLine(const std::string& utf8);

// The region row: 82 columns of values between bars.
std::string regionRow(const std::string& name, const std::string& absoluteMinimum,
                      const std::string& coldestDay, const std::string& design,
                      const std::string& heating, const std::string& days,
                      const std::string& zone);
// The sample template's 15 head lines, the row and the template's line 16.
std::string regionSection(const std::string& row);

// The building-type line texts (UTF-8), as the screen and report show them after 10X.
extern const std::string kMultiStorey;
extern const std::string kCottage;
extern const std::string kPublic;
extern const std::string kIndustrial;

std::string roomRow(const std::string& name, const std::string& temp, const std::string& humidity,
                    const std::string& regime, const std::string& pressure);
// The row of sample room k (20 °C, 55 %, regime (k - 1) % 3 + 1, 1285 Pa).
std::string sampleRoomRow(int k);
// The empty line, the building type, the sample template's lines 1-10, the row, line 11.
std::string roomSection(const std::string& buildingType, const std::string& row);

// The element name line and the DT line, after their empty line.
std::string constructionSection(const std::string& elementName, const std::string& dt);

// "МАТЕРИАЛ-07" for sample material 7.
std::string materialName(int k);
// A row of the report's materials table of sample material k.
std::string materialRow(const std::string& layer, int material, const std::string& density,
                        const std::string& conductivity, const std::string& assimilation);
// A sample caption (group 2, 3 or 4) as the report writes it: 10X, A80.
std::string captionLine(int group);
// The materials rows of ten layers of sample materials 1 to 10 in order, under the conditions
// of the sample file's column A: rows 1 to 9, group 2's caption, row 10.
std::vector<std::string> tenLayerMaterialRows();
// The zone, regime and conditions lines, then the sample frame around the given lines.
// zone and regime as written after their texts: "3 - СУХАЯ          ".
std::string materialsSection(const std::string& zone, const std::string& regime,
                             const std::string& letter, const std::vector<std::string>& rows);

}  // namespace varmikon
