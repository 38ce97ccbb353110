#include "dialog/select_room.h"

#include <array>

#include "dialog/numbered_choice.h"
#include "dialog/report_template.h"

namespace varmikon {
namespace {

const LineFormat kPrompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ")");
const LineFormat kRoomEcho(R"(10X, " ПОМЕЩЕНИЕ -   ", A37)");

// One pass: the list read afresh, the number asked, the building type and room echoed.
std::int32_t askRoom(RoomTable& rooms, Console& console, DataFiles& files, std::int32_t previous) {
  console.clearScreen();
  loadRooms(rooms, console, files);
  console.writeLines(kPrompt);
  const std::int32_t number = readNumberUpTo(console, RoomTable::kCount, previous,
                                             [&] { console.writeLines(kPrompt); });
  console.clearScreen();
  console.writeLines(buildingTypeLine(number));
  console.writeLines(kRoomEcho, {rooms.at(number).name});
  return number;
}

// The building type and the room table of the report, framed by the template's lines.
void writeRoomSection(int roomNumber, const Room& room, ReportFile& report, DataFiles& files) {
  report.writeLines(buildingTypeLine(roomNumber));
  ReportTemplate frame(files, "BASE20", kRoomTemplateWidth);
  frame.copyLines(report, kRoomTemplateHeadLines);
  report.writeLines(kRoomReportRow, {room.name, room.indoorTemp, room.indoorHumidity,
                                     room.humidityRegime, room.vapourPressure});
  frame.copyLines(report);
}

}  // namespace

// The building type follows from the place of the room in the file, not from its record.
int buildingTypeOf(int roomNumber) {
  return roomNumber <= 3 ? 1 : roomNumber <= 6 ? 2 : roomNumber <= 18 ? 3 : 4;
}

const LineFormat& buildingTypeLine(int roomNumber) {
  return kBuildingTypeLines[static_cast<size_t>(buildingTypeOf(roomNumber) - 1)];
}

void selectRoom(DesignCase& designCase, RoomTable& rooms, Console& console, ReportFile& report,
                DataFiles& files) {
  std::int32_t number = 0;
  do {
    number = askRoom(rooms, console, files, number);
  } while (console.askChange() != 0);
  designCase.roomNumber = number;
  designCase.room = rooms.at(number);
  writeRoomSection(number, designCase.room, report, files);
}

}  // namespace varmikon
