#include "dialog/select_room.h"

#include <array>

#include "dialog/list_choice.h"
#include "dialog/report_template.h"
#include "screens/reference_lists.h"

namespace varmikon {
namespace {

const LineFormat kPrompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ")");
const LineFormat kRoomEcho(R"(10X, " ПОМЕЩЕНИЕ -   ", A37)");

// The building-type line, on the screen and in the report alike, by building type 1 to 4.
const std::array<LineFormat, 4> kBuildingTypeLines = {
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МНОГОЭТАЖНЫЙ ЖИЛОЙ ДОМ         ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - МАЛОЭТАЖНЫЙ ЖИЛОЙ ДОМ - КОТТЕДЖ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ОБЩЕСТВЕННОЕ ")"),
    LineFormat(R"(/, 10X, " ТИП ЗДАНИЯ - ПРОМЫШЛЕННОЕ ")")};

const LineFormat kRoomRow(R"(11X, "│", A37, 1X, "│", 2X, F4.0, 1X, "│", 1X, F4.0, "│", 5X, I1, 5X,
  "│", 9X, F5.0, 9X, "│")");

constexpr int kHeadingLines = 10;

// The building type follows from the place of the room in the file, not from its record:
// rooms 1-3 multi-storey, 4-6 cottages, 7-18 public, 19-28 industrial buildings.
const LineFormat& buildingTypeLine(int roomNumber) {
  const size_t type = roomNumber <= 3 ? 0 : roomNumber <= 6 ? 1 : roomNumber <= 18 ? 2 : 3;
  return kBuildingTypeLines[type];
}

// The building type and the room table of the report, framed by the template's lines.
void writeRoomSection(int roomNumber, const Room& room, ReportFile& report, DataFiles& files) {
  report.writeLines(buildingTypeLine(roomNumber));
  ReportTemplate frame(files, "BASE20", 105);
  frame.copyLines(report, kHeadingLines);
  report.writeLines(kRoomRow, {room.name, room.indoorTemp, room.indoorHumidity,
                               room.humidityRegime, room.vapourPressure});
  frame.copyLines(report);
}

}  // namespace

void selectRoom(DesignCase& designCase, RoomTable& rooms, Console& console, ReportFile& report,
                DataFiles& files) {
  const std::int32_t number = chooseFromList(
      console, ListChoice{[&] { presentRooms(rooms, console, files); },
                          [&] { showRoomList(rooms, console); }, kPrompt, RoomTable::kCount,
                          [&](std::int32_t chosen) {
                            console.writeLines(buildingTypeLine(chosen));
                            console.writeLines(kRoomEcho, {rooms.at(chosen).name});
                          }});
  designCase.roomNumber = number;
  designCase.room = rooms.at(number);
  writeRoomSection(number, designCase.room, report, files);
}

}  // namespace varmikon
