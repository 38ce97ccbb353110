#include "check/reference_data.h"

#include <stdexcept>

#include "failure/run_end.h"
#include "files/data_files.h"
#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"

namespace varmikon {

ReferenceData readReferenceData(const std::string& folder) {
  ReferenceData data;
  // Each file from the folder, else from the installation, as the program reads it.
  DataFiles files(folder);
  try {
    loadRegions(data.regions, files);
    loadRooms(data.rooms, files);
    loadMaterials(data.materials, files);
  } catch (const RunEnd& failure) {
    throw std::runtime_error(failure.message());
  }
  return data;
}

}  // namespace varmikon
