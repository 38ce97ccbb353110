#include "norms/room_classes.h"

#include <stdexcept>

#include "refdata/room.h"

namespace varmikon {
namespace {

// A room number outside the table is a fault of the caller: the dialog reads only 1 to 28.
void expectRoom(int roomNumber) {
  if (roomNumber < 1 || roomNumber > RoomTable::kCount) throw std::out_of_range("room number");
}

}  // namespace

int buildingTypeOf(int roomNumber) {
  expectRoom(roomNumber);
  return roomNumber <= 3 ? 1 : roomNumber <= 6 ? 2 : roomNumber <= 18 ? 3 : 4;
}

int roomGroupOf(int roomNumber) {
  expectRoom(roomNumber);
  return roomNumber <= 8 ? 1 : roomNumber <= 15 ? 2 : 3;
}

}  // namespace varmikon
