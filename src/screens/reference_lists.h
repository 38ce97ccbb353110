#pragma once
// The region and room lists on the screen, and each reference list as the run presents
// it: read afresh from its file and shown with its pause.

#include "files/data_files.h"
#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"
#include "screen/console.h"

namespace varmikon {

// The heading and the 45 city names, three to a line; no pause.
void showRegionList(const RegionTable& table, Console& console);
// The heading and the 28 room names, two to a line; no pause.
void showRoomList(const RoomTable& table, Console& console);

void presentRegions(RegionTable& table, Console& console, DataFiles& files);
void presentRooms(RoomTable& table, Console& console, DataFiles& files);
// The materials list has four pages, each with its pause.
void presentMaterials(MaterialTable& table, Console& console, DataFiles& files);

}  // namespace varmikon
