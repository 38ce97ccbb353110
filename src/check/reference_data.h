#pragma once
// The reference files BASE1 to BASE3 that the recorded rows of a report are held against.

#include <string>

#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"

namespace varmikon {

struct ReferenceData {
  RegionTable regions;
  RoomTable rooms;
  MaterialTable materials;
};

// Reads BASE1, BASE2 and BASE3 of the folder, each one the folder lacks from the installed
// data, as the program does. A missing or malformed file is a std::runtime_error whose
// message (code page 866) names it; nothing is ever created in the folder.
ReferenceData readReferenceData(const std::string& folder);

}  // namespace varmikon
