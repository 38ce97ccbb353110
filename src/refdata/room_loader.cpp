#include "refdata/room_loader.h"

#include <cstdint>
#include <string>

#include "notation/bound_format.h"
#include "refdata/record_file.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = 9;

const LineSchema<std::string, std::string, float, float, std::int16_t, float> kDataLine(
    R"(2X, A12, 2X, A37, 3X, F3.0, 4X, F3.0, 7X, I1, 15X, F4.0)"_format);

void readRoom(DataFile& file, Room& room) {
  file.readFields(kDataLine, room.code, room.name, room.indoorTemp, room.indoorHumidity,
                  room.humidityRegime, room.vapourPressure);
}

}  // namespace

void loadRooms(RoomTable& table, DataFiles& files) {
  readRecordFile(files, "BASE2", kHeadingLines, table, readRoom);
}

}  // namespace varmikon
