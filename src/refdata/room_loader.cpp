#include <vector>

#include "screen/console.h"
#include "files/data_files.h"
#include "screens/continue_message.h"
#include "refdata/room.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = 9;

const LineFormat kDataLine(R"(2X, A12, 2X, A37, 3X, F3.0, 4X, F3.0, 7X, I1, 15X, F4.0)");
const LineFormat kListHeading(R"(/, /, 6X, "ПЕРЕЧЕНЬ ПОМЕЩЕНИЙ , ПАРАМЕТРЫ КОТОРЫХ ",
  "ВВЕДЕНЫ В БАЗУ ДАННЫХ", /)");
// Two names a line; the format starts over for every further two.
const LineFormat kNames(R"(2(3X, A37))");
const LineFormat kListEnd(R"(/, /)");

void readRoom(DataFile& file, Room& room) {
  file.readFields(kDataLine, {FieldTarget(room.code, 12), FieldTarget(room.name, 37),
                              FieldTarget(room.indoorTemp), FieldTarget(room.indoorHumidity),
                              FieldTarget(room.humidityRegime), FieldTarget(room.vapourPressure)});
}

void readRoomFile(RoomTable& table, DataFiles& files) {
  DataFile& file = files.open("BASE2");
  for (int i = 0; i < kHeadingLines; ++i) file.readLine();
  for (int number = 1; number <= RoomTable::kCount; ++number) readRoom(file, table.at(number));
  files.close();
}

void showRoomList(const RoomTable& table, Console& console) {
  console.writeLines(kListHeading);
  std::vector<FieldValue> names;
  for (int number = 1; number <= RoomTable::kCount; ++number) {
    names.emplace_back(table.at(number).name);
  }
  console.writeLines(kNames, names);
  console.writeLines(kListEnd);
  console.pause(continueWorkMessage());
}

}  // namespace

void loadRooms(RoomTable& table, Console& console, DataFiles& files) {
  readRoomFile(table, files);
  showRoomList(table, console);
}

}  // namespace varmikon
