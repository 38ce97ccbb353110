#include "report/input_sections.h"

#include "codepage/cp866.h"
#include "norms/operating_conditions.h"

namespace varmikon {

LineFormat templateLineFormat(size_t width) { return LineFormat("10X, A" + std::to_string(width)); }

const LineFormat& buildingTypeLine(int roomNumber) {
  return kBuildingTypeLines.at(static_cast<size_t>(buildingTypeOf(roomNumber) - 1));
}

std::string elementNameOf(int type) {
  static const std::array<std::string, kConstructionTypes> names = {
      cp("НАРУЖНАЯ СТЕНА"), cp("ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ"),
      cp("ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ")};
  std::string name = names.at(static_cast<size_t>(type - 1));
  name.resize(50, ' ');
  return name;
}

std::array<FieldValue, 7> regionRowValues(const Region& region) {
  return {region.name,
          region.absoluteMinimumTemp,
          region.coldestDayTemp,
          region.designOutdoorTemp,
          region.heatingPeriodTemp,
          region.heatingPeriodDays,
          region.humidityZone};
}

std::array<FieldValue, 5> roomRowValues(const Room& room) {
  return {room.name, room.indoorTemp, room.indoorHumidity, room.humidityRegime,
          room.vapourPressure};
}

std::array<FieldValue, 5> materialRowValues(std::int32_t layer, const Material& material,
                                            const OperatingConditions& conditions) {
  return {layer, material.name, material.density, conductivityUnder(material, conditions),
          assimilationUnder(material, conditions)};
}

void writeIdentificationLine(ReportFile& report, const std::string& text) {
  report.writeLines(kIdentificationReportLine, {text});
}

void writeRegionRow(ReportFile& report, const Region& region) {
  report.writeLines(kRegionReportRow, regionRowValues(region));
}

void writeBuildingTypeLine(ReportFile& report, int roomNumber) {
  report.writeLines(buildingTypeLine(roomNumber));
}

void writeRoomRow(ReportFile& report, const Room& room) {
  report.writeLines(kRoomReportRow, roomRowValues(room));
}

void writeConstructionLines(ReportFile& report, const std::string& elementName, float dt) {
  report.writeLines(kElementReportLine, {elementName});
  report.writeLines(kDtReportLine, {dt});
}

void writeConditionsLines(ReportFile& report, std::int16_t humidityZone,
                          std::int16_t humidityRegime, const OperatingConditions& conditions) {
  report.writeLines(kZoneReportLine, {humidityZone, zoneText(humidityZone)});
  report.writeLines(kRegimeReportLine, {humidityRegime, regimeText(humidityRegime)});
  report.writeLines(kConditionsReportLine, {conditions.letter});
}

void writeMaterialsCaption(ReportFile& report, const std::string& caption) {
  report.writeLines(kMaterialsTemplateLine, {caption});
}

void writeMaterialRow(ReportFile& report, std::int32_t layer, const Material& material,
                      const OperatingConditions& conditions) {
  report.writeLines(kMaterialReportRow, materialRowValues(layer, material, conditions));
}

}  // namespace varmikon
