/*
 * Lets the user choose a room until the choice is accepted, then stores it and writes its report
 * section. chooseFromList drives the list, prompt and echo through callbacks and returns the
 * accepted number; the design case and the report are untouched until then.
 */
#include "dialog/select_room.h"

#include "dialog/list_choice.h"
#include "dialog/report_template.h"
#include "report/input_sections.h"
#include "screens/reference_lists.h"

namespace varmikon {
namespace {

const LineFormat kPrompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ")"_format);
const LineFormat kRoomEcho(R"(10X, " ПОМЕЩЕНИЕ -   ", A37)"_format);

// The building type and the room table of the report, framed by the template's lines.
void writeRoomSection(int roomNumber, const Room& room, ReportFile& report, DataFiles& files) {
  writeBuildingTypeLine(report, roomNumber);
  ReportTemplate frame(files, "BASE20", kRoomTemplateWidth);
  frame.copyLines(report, kRoomTemplateHeadLines);
  writeRoomRow(report, room);
  // Continues in the same template after the head lines, so the room's row must already be
  // written.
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
  // The number is kept beside the room because the building type is derived from it.
  designCase.roomNumber = number;
  designCase.room = rooms.at(number);
  writeRoomSection(number, designCase.room, report, files);
}

}  // namespace varmikon
