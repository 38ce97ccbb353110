#pragma once
// The sections of the report the input stages write, in their order: the student line and
// the assignment title, the region table, the building type and the room table, the
// element and DT, the zone, regime and conditions with the materials table. The region,
// room and materials tables stand between lines copied from the templates BASE10, BASE20
// and BASE30.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/report_file.h"
#include "model/design_case.h"
#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "notation/line_format.h"
#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"

namespace varmikon {

// The student line and the assignment title, each 80 characters.
inline const LineFormat kIdentificationReportLine(R"(10X, A80)"_format);

// A template line: ten blanks and the line cut or padded to the template's width.
LineFormat templateLineFormat(size_t width);

// The region row, between the lines of BASE10: 15 head lines, the row, one more line, each
// template line cut or padded to 72 characters.
inline const LineFormat kRegionReportRow(
    R"(10X, "│", A21, 8X, "│", F5.1, "│", F5.1, "│", F5.1, "│", F5.1,
  "│", 1X, I3, 2X, "│", 4X, I1, 4X, "│")"_format);
inline constexpr int kRegionTemplateHeadLines = 15;
inline constexpr size_t kRegionTemplateWidth = 72;

// The building-type line, on the screen and in the report alike, by building type 1 to 4.
inline const std::array<LineFormat, kBuildingTypes> kBuildingTypeLines = {
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МНОГОЭТАЖНЫЙ ЖИЛОЙ ДОМ         ")"_format),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МАЛОЭТАЖНЫЙ ЖИЛОЙ ДОМ - КОТТЕДЖ")"_format),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ОБЩЕСТВЕННОЕ ")"_format),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ПРОМЫШЛЕННОЕ ")"_format)};

// The line of the building type of a room number.
const LineFormat& buildingTypeLine(int roomNumber);

// The room row, between the lines of BASE20: 10 head lines, the row, one more line, each
// template line cut or padded to 105 characters.
inline const LineFormat kRoomReportRow(
    R"(11X, "│", A37, 1X, "│", 2X, F4.0, 1X, "│", 1X, F4.0, "│", 5X, I1, 5X,
  "│", 9X, F5.0, 9X, "│")"_format);
inline constexpr int kRoomTemplateHeadLines = 10;
inline constexpr size_t kRoomTemplateWidth = 105;

// The report spells КОHСТРУКЦИИ with a Latin H, as the printed forms always have.
inline const LineFormat kElementReportLine(R"(/, 12X, "ТИП КОHСТРУКЦИИ - ", A50)"_format);
inline const LineFormat kDtReportLine(
    R"(12X, "НОРМАТИВНЫЙ ТЕМПЕРАТУРНЫЙ ПЕРЕПАД DT = ", F3.1, " C")"_format);

// The element's name for the report, blank-padded to 50 characters, for type 1 to 3.
std::string elementNameOf(int type);

// The lines of the materials section before its table.
inline const LineFormat kZoneReportLine(R"(/, 12X, "ЗОНА ВЛАЖНОСТИ - ", I1, " - ", A15)"_format);
inline const LineFormat kRegimeReportLine(
    R"(12X, "ВЛАЖНОСТНЫЙ РЕЖИМ ПОМЕЩЕНИЯ - ", I1, " - ", A15)"_format);
inline const LineFormat kConditionsReportLine(R"(12X, "УСЛОВИЯ ЭКСПЛУАТАЦИИ - ", A2)"_format);

// A line of BASE30, or a group caption, behind ten blanks.
inline const LineFormat kMaterialsTemplateLine(R"(10X, A80)"_format);

// A layer's material under the case's conditions, between the lines of BASE30: 7 head
// lines, the rows, one more line.
inline const LineFormat kMaterialReportRow(
    R"(11X, "│", 1X, I2, 1X, "│", A36, "│", 2X, F5.0, 1X, "│", 2X, F6.3, 3X,
  "│", 4X, F6.3, 4X, "│")"_format);
inline constexpr int kMaterialsTemplateHeadLines = 7;
inline constexpr size_t kMaterialsTemplateWidth = 80;

// The lines each row writes.
std::vector<std::string> regionRowLines(const Region& region);
std::vector<std::string> roomRowLines(const Room& room);
std::vector<std::string> materialRowLines(std::int32_t layer, const Material& material,
                                          const OperatingConditions& conditions);
// The value fields of each row as the report prints them, each as its columns.
std::vector<std::string> regionRowFields(const Region& region);
std::vector<std::string> roomRowFields(const Room& room);
std::vector<std::string> materialRowFields(std::int32_t layer, const Material& material,
                                           const OperatingConditions& conditions);

void writeIdentificationLine(ReportFile& report, const std::string& text);
void writeRegionRow(ReportFile& report, const Region& region);
void writeBuildingTypeLine(ReportFile& report, int roomNumber);
void writeRoomRow(ReportFile& report, const Room& room);
// The element's line and DT.
void writeConstructionLines(ReportFile& report, const std::string& elementName, float dt);
// Zone, regime and conditions, with the names of the zone and the regime.
void writeConditionsLines(ReportFile& report, std::int16_t humidityZone,
                          std::int16_t humidityRegime, const OperatingConditions& conditions);
// A group caption above the rows of its materials, or a template line.
void writeMaterialsCaption(ReportFile& report, const std::string& caption);
void writeMaterialRow(ReportFile& report, std::int32_t layer, const Material& material,
                      const OperatingConditions& conditions);

}  // namespace varmikon
