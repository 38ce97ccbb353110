#pragma once
// The reference files BASE1 to BASE3 that the recorded rows of a report are held against.

#include <array>
#include <string>
#include <vector>

#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"

namespace varmikon {

// The records as the report prints them, field by field: formatted once when the files are
// read, for every report held against them.
struct PrintedRows {
  std::vector<std::vector<std::string>> regions;  // region k at k - 1
  std::vector<std::vector<std::string>> rooms;    // room k at k - 1
  // Material k at k - 1 under conditions A (index 0) and B (1), without the layer number.
  std::array<std::vector<std::vector<std::string>>, 2> materials;
};

struct ReferenceData {
  RegionTable regions;
  RoomTable rooms;
  MaterialTable materials;
  PrintedRows printed;
};

// The printed rows of the tables.
PrintedRows printedRowsOf(const RegionTable& regions, const RoomTable& rooms,
                          const MaterialTable& materials);

// Reads BASE1, BASE2 and BASE3 of the folder, each one the folder lacks from the installed
// data, as the program does. A missing or malformed file is a std::runtime_error whose
// message (code page 866) names it; nothing is ever created in the folder.
ReferenceData readReferenceData(const std::string& folder);

}  // namespace varmikon
