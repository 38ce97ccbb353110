#include "refdata/room.h"

#include "console/console.h"
#include "console/data_files.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void loadRooms(RoomTable&, Console&, DataFiles&) {}

}  // namespace varmikon
