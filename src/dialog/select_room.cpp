#include "dialog/select_room.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void selectRoom(DesignCase&, RoomTable&, Console&, ReportFile&,
                DataFiles&) {}

}  // namespace varmikon
