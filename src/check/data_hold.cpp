/*
 * Checks the city, room and material rows recorded in a report against the reference tables. Each
 * table row is printed through the report's own row format and the resulting texts are compared
 * field by field, so a match means the same printed text and not merely an equal number. The holds
 * run in the order region, room, materials, and each adds its findings to the one DataHold that is
 * returned.
 */
#include "check/data_hold.h"

#include "codepage/cp866.h"
#include "norms/operating_conditions.h"
#include "report/input_sections.h"
#include "norms/room_classes.h"
#include "notation/format_match.h"

namespace varmikon {
namespace {

// The values stand in the order of the list that holdRegion builds. The two vectors are compared
// position by position, so a change of order here needs the same change there.
std::vector<std::string> regionFields(const Region& region) {
  return printedFields(
      kRegionReportRow,
      {region.name, region.absoluteMinimumTemp, region.coldestDayTemp, region.designOutdoorTemp,
       region.heatingPeriodTemp, region.heatingPeriodDays, region.humidityZone});
}

std::vector<std::string> roomFields(const Room& room) {
  return printedFields(kRoomReportRow, {room.name, room.indoorTemp, room.indoorHumidity,
                                        room.humidityRegime, room.vapourPressure});
}

// A row under the recorded conditions, as the materials table of the report prints it.
std::vector<std::string> materialFields(std::int32_t layer, const Material& material,
                                        const OperatingConditions& conditions) {
  // The layer number is part of the row, so one material gives different fields as layer 1 and as
  // layer 2.
  return printedFields(kMaterialReportRow, {layer, material.name, material.density,
                                            conductivityUnder(material, conditions),
                                            assimilationUnder(material, conditions)});
}

// The name of a table's row, for telling the teacher which record differs.
std::string nameOf(const std::string& field) { return trimmed(field); }

void holdRegion(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  const std::vector<std::string> recorded = {report.cityName,          report.absoluteMinimumTemp,
                                             report.coldestDayTemp,    report.designOutdoorTemp,
                                             report.heatingPeriodTemp, report.heatingPeriodDays,
                                             report.humidityZone};
  for (int number = 1; number <= RegionTable::kCount; ++number) {
    // The first row alike in all seven fields settles it. One differing field is enough for no
    // match, so the difference names the city's row as a whole.
    if (regionFields(data.regions.at(number)) == recorded) return;
  }
  hold.differences.push_back(
      {cp("строка города"), nameOf(report.cityName), cp("нет в BASE1"), true});
}

void holdRoom(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  const std::vector<std::string> recorded = {report.roomName, report.indoorTemp,
                                             report.indoorHumidity, report.humidityRegime,
                                             report.vapourPressure};
  bool anyType = false;
  for (int number = 1; number <= RoomTable::kCount; ++number) {
    // Rows that print alike can differ in building type, so the search goes on past a match of
    // another type. If rows 4 and 9 both print as recorded and only 9 has the report's type,
    // roomNumber becomes 9.
    if (roomFields(data.rooms.at(number)) != recorded) continue;
    anyType = true;
    if (buildingTypeOf(number) == report.buildingType) {
      hold.roomNumber = number;
      return;
    }
  }
  hold.differences.push_back({anyType ? cp("тип здания") : cp("строка помещения"),
                              nameOf(report.roomName),
                              anyType ? cp("не того типа в BASE2") : cp("нет в BASE2"), true});
}

void holdMaterials(const RecordedReport& report, const ReferenceData& data, DataHold& hold) {
  OperatingConditions conditions;
  conditions.letter = report.conditions;
  conditions.index = report.conditions[0] == 'A' ? 1 : 2;
  for (size_t i = 0; i < report.materials.size(); ++i) {
    const RecordedMaterial& row = report.materials[i];
    const std::vector<std::string> recorded = {row.number, row.name, row.density, row.conductivity,
                                               row.assimilation};
    // Counted from the row's position, not read from the report: the third row matches only when
    // it is printed with number 3.
    const auto layer = static_cast<std::int32_t>(i + 1);
    bool found = false;
    for (int number = 1; number <= MaterialTable::kCount && !found; ++number) {
      found = materialFields(layer, data.materials.at(number), conditions) == recorded;
    }
    // The loop carries on after a miss, so each layer without a match gets its own difference.
    if (!found) {
      hold.differences.push_back({cp("материал слоя") + " " + std::to_string(layer),
                                  nameOf(row.name), cp("нет в BASE3"), true});
    }
  }
}

}  // namespace

DataHold holdAgainstData(const RecordedReport& report, const ReferenceData& data) {
  DataHold hold;
  // A section that the report does not hold is skipped, or its fields would be held against the
  // table as if they had been printed.
  if (report.holds(ReportSection::RegionTable)) holdRegion(report, data, hold);
  if (report.holds(ReportSection::RoomTable)) holdRoom(report, data, hold);
  if (report.holds(ReportSection::MaterialsTable)) holdMaterials(report, data, hold);
  return hold;
}

}  // namespace varmikon
