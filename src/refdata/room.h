#pragma once
// The rooms of the file BASE2: design conditions of the indoor air in the cold period.

#include <array>
#include <cstdint>
#include <string>

namespace varmikon {

struct Room {
  std::string code = std::string(12, ' ');
  std::string name = std::string(37, ' ');
  float indoorTemp = 0;       // tв, °C
  float indoorHumidity = 0;   // fв, per cent
  std::int16_t humidityRegime = 0;  // 1 humid, 2 normal, 3 dry
  float vapourPressure = 0;   // Pa
};

// The 28 rooms, numbered from 1 in file order. The number also fixes the building type and
// the room group (norms/room_classes.h).
class RoomTable {
 public:
  static constexpr int kCount = 28;
  Room& at(int number) { return records_.at(static_cast<size_t>(number - 1)); }
  const Room& at(int number) const { return records_.at(static_cast<size_t>(number - 1)); }

 private:
  std::array<Room, kCount> records_{};
};

}  // namespace varmikon
