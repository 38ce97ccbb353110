#include "check/reference_data.h"

#include <filesystem>
#include <stdexcept>

#include "failure/run_end.h"
#include "files/data_files.h"
#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"

namespace varmikon {

ReferenceData readReferenceData(const std::string& folder) {
  // The folder is the teacher's; a missing file is named, never made.
  for (const char* name : {"BASE1", "BASE2", "BASE3"}) {
    if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name)) {
      throw std::runtime_error(std::string("varmikon-check: no data file ") + name + " in " +
                               folder);
    }
  }
  ReferenceData data;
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
