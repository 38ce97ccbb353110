#pragma once
// The student picks the room; the report gets the building type and the room table.

#include <array>

#include "screen/console.h"
#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/room.h"
#include "norms/room_classes.h"
#include "notation/line_format.h"

namespace varmikon {

// The room row of the report, between the lines of BASE20.
inline const LineFormat kRoomReportRow(
    R"(11X, "│", A37, 1X, "│", 2X, F4.0, 1X, "│", 1X, F4.0, "│", 5X, I1, 5X,
  "│", 9X, F5.0, 9X, "│")");

// The building-type line, on the screen and in the report alike, by building type 1 to 4.
inline const std::array<LineFormat, kBuildingTypes> kBuildingTypeLines = {
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МНОГОЭТАЖНЫЙ ЖИЛОЙ ДОМ         ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МАЛОЭТАЖНЫЙ ЖИЛОЙ ДОМ - КОТТЕДЖ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ОБЩЕСТВЕННОЕ ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ПРОМЫШЛЕННОЕ ")")};

// The room table of the report: 10 lines of BASE20, the row, one more line, each template
// line cut or padded to 105 characters.
inline constexpr int kRoomTemplateHeadLines = 10;
inline constexpr size_t kRoomTemplateWidth = 105;

// The line of the building type of a room number in the report and on the screen.
const LineFormat& buildingTypeLine(int roomNumber);

void selectRoom(DesignCase& designCase, RoomTable& rooms, Console& console, ReportFile& report,
                DataFiles& files);

}  // namespace varmikon
