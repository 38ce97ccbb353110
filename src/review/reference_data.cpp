/*
 * Loads the three reference tables and formats their records once into the text fields a report
 * prints, so that later lookups compare strings. The tables must be filled before the rows are
 * formatted, and a row's position plus one is its record number.
 */
#include "review/reference_data.h"

#include <stdexcept>

#include "failure/run_end.h"
#include "files/data_files.h"
#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"
#include "report/input_sections.h"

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
  data.printed = printedRowsOf(data.regions, data.rooms, data.materials);
  return data;
}

PrintedRows printedRowsOf(const RegionTable& regions, const RoomTable& rooms,
                          const MaterialTable& materials) {
  PrintedRows printed;
  for (int number = 1; number <= RegionTable::kCount; ++number) {
    printed.regions.push_back(regionRowFields(regions.at(number)));
  }
  for (int number = 1; number <= RoomTable::kCount; ++number) {
    printed.rooms.push_back(roomRowFields(rooms.at(number)));
  }
  const OperatingConditions conditions[] = {{"A ", 1}, {"B ", 2}};
  // The array counts conditions from 0 but their index from 1: B, with index 2, fills
  // materials[1].
  for (size_t c = 0; c < 2; ++c) {
    for (int number = 1; number <= MaterialTable::kCount; ++number) {
      // Layer number 1 is a placeholder; without that column a material matches in whichever layer
      // it is recorded.
      std::vector<std::string> fields = materialRowFields(1, materials.at(number), conditions[c]);
      fields.erase(fields.begin());
      printed.materials[c].push_back(std::move(fields));
    }
  }
  return printed;
}

}  // namespace varmikon
