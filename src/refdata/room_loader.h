#pragma once
// Reading the room file BASE2 into the room table.

#include "files/data_files.h"
#include "refdata/room.h"

namespace varmikon {

// Reads BASE2 afresh: its 9 heading lines skipped, then the 28 rooms, one a line.
void loadRooms(RoomTable& table, DataFiles& files);

}  // namespace varmikon
