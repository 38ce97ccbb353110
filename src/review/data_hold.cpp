/*
 * Looks up the rows recorded in a report among the rows of the reference data, both in their
 * printed form, so that equality of texts decides. holdAgainstData runs one helper for each table
 * the report holds, and the helpers add to a shared DataHold: a difference for a row without a
 * match and, for the room, the number of the record that matched.
 */
#include "review/data_hold.h"

#include <algorithm>

#include "failure/failure_lines.h"
#include "norms/room_classes.h"
#include "report/input_sections.h"
#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The name of a table's row, for telling the teacher which record differs.
std::string nameOf(const std::string& field) { return trimmed(field); }

// The whole row must match, not just the city's name, so one changed temperature is reported as a
// city row that is not in the data.
void holdRegion(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  const std::vector<std::string> recorded = kRegionRowSchema.columnsOf(report);
  for (int number = 1; number <= RegionTable::kCount; ++number) {
    if (data.printed.regions.at(static_cast<size_t>(number - 1)) == recorded) return;
  }
  hold.differences.push_back({failure_lines::differenceCityRow(), nameOf(report.cityName),
                              failure_lines::differenceNotInData("BASE1"), true});
}

void holdRoom(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  const std::vector<std::string> recorded = kRoomRowSchema.columnsOf(report);
  // Remembers that the row was found under another building type, so that the difference can name
  // the type and not the row as what disagrees.
  bool anyType = false;
  for (int number = 1; number <= RoomTable::kCount; ++number) {
    if (data.printed.rooms.at(static_cast<size_t>(number - 1)) != recorded) continue;
    anyType = true;
    if (buildingTypeOf(number) == report.buildingType) {
      // Set only when row and building type both match; otherwise roomNumber stays empty.
      hold.roomNumber = number;
      return;
    }
  }
  using namespace failure_lines;
  hold.differences.push_back(
      {anyType ? differenceBuildingType() : differenceRoomRow(), nameOf(report.roomName),
       anyType ? differenceOtherTypeInData("BASE2") : differenceNotInData("BASE2"), true});
}

void holdMaterials(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  // Anything but A counts as B, as the program takes it.
  const auto& printed = data.printed.materials[report.conditions[0] == 'A' ? 0 : 1];
  for (size_t i = 0; i < report.materials.size(); ++i) {
    const RecordedMaterial& row = report.materials[i];
    std::vector<std::string> recorded = kMaterialRowSchema.columnsOf(row);
    recorded.erase(recorded.begin());  // the layer number, held on its own below
    // Layers count from 1, so materials[0] is layer 1 and must carry that number in its printed
    // form.
    const auto layer = static_cast<std::int32_t>(i + 1);
    // The row's number is the layer's: the program numbers the rows as it writes them.
    const bool numbered = row.number == materialRowFields(layer, Material{}, {}).front();
    // A wrongly numbered row is reported even if its material stands in the data, and the search
    // is then skipped.
    const bool found =
        numbered && std::find(printed.begin(), printed.end(), recorded) != printed.end();
    if (!found) {
      hold.differences.push_back({failure_lines::differenceLayerMaterialRow(layer),
                                  nameOf(row.name), failure_lines::differenceNotInData("BASE3"),
                                  true});
    }
  }
}

}  // namespace

// The differences come out in the order city, room, layers. A missing section adds none, so an
// empty list does not show that all three tables were held.
DataHold holdAgainstData(const RecordedReport& report, const ReferenceData& data) {
  DataHold hold;
  if (report.holds(ReportSection::RegionTable)) holdRegion(report, data, hold);
  if (report.holds(ReportSection::RoomTable)) holdRoom(report, data, hold);
  if (report.holds(ReportSection::MaterialsTable)) holdMaterials(report, data, hold);
  return hold;
}

}  // namespace varmikon
