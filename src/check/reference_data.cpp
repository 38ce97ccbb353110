#include "check/reference_data.h"

#include <filesystem>
#include <stdexcept>

#include "failure/run_end.h"
#include "files/data_files.h"

namespace varmikon {

ReferenceData readReferenceData(const std::string& folder) {
  // The data files' reader creates a file it does not find; the folder is only read here.
  for (const char* name : {"BASE1", "BASE2", "BASE3"}) {
    if (!std::filesystem::is_regular_file(std::filesystem::path(folder) / name)) {
      throw std::runtime_error(std::string("varmikon-check: no data file ") + name + " in " +
                               folder);
    }
  }
  ReferenceData data;
  DataFiles files(folder);
  try {
    readRegions(data.regions, files);
    readRooms(data.rooms, files);
    readMaterials(data.materials, files);
  } catch (const RunEnd& failure) {
    throw std::runtime_error(failure.message());
  }
  return data;
}

}  // namespace varmikon
