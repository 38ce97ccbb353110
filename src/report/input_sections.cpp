/*
 * Turns regions, rooms, materials and short texts into the fixed-column lines of the report's
 * input sections and writes them to a ReportFile. Each kind of line keeps its format, bound to
 * value types, in a static schema; the Lines functions fill a schema with values and the write
 * functions pass the result on. The Fields functions match those same lines back against the
 * schema, so a field comes out with the width and rounding the report shows. Nothing here checks
 * the order of calls: the caller writes the sections in sequence and puts the template lines
 * around the table rows.
 */
#include "report/input_sections.h"

#include "codepage/cp866.h"
#include "norms/operating_conditions.h"
#include "notation/bound_format.h"

namespace varmikon {
namespace {

// Each line bound to the types of its values once, at its first use.
const LineSchema<std::string>& identificationLine() {
  static const LineSchema<std::string> schema(kIdentificationReportLine);
  return schema;
}

// The types follow the value fields of kRegionReportRow in order: A21 takes the name, the four
// F5.1 the temperatures, I3 the int32 days and I1 the int16 zone. A field added to the format
// needs a type here and a value in regionRowLines.
const LineSchema<std::string, float, float, float, float, std::int32_t, std::int16_t>& regionRow() {
  static const LineSchema<std::string, float, float, float, float, std::int32_t, std::int16_t>
      schema(kRegionReportRow);
  return schema;
}

// These lines are literal text only, hence the empty type list and the call of lines() without
// arguments.
const LineSchema<>& buildingTypeSchema(int roomNumber) {
  static const std::array<LineSchema<>, kBuildingTypes> schemas = {
      LineSchema<>(kBuildingTypeLines[0]), LineSchema<>(kBuildingTypeLines[1]),
      LineSchema<>(kBuildingTypeLines[2]), LineSchema<>(kBuildingTypeLines[3])};
  // Types count from 1 and the array from 0, so type 3 reads index 2. A type of 0 would wrap to a
  // huge index, and at() throws instead of reading outside the array.
  return schemas.at(static_cast<size_t>(buildingTypeOf(roomNumber) - 1));
}

const LineSchema<std::string, float, float, std::int16_t, float>& roomRow() {
  static const LineSchema<std::string, float, float, std::int16_t, float> schema(kRoomReportRow);
  return schema;
}

const LineSchema<std::string>& elementLine() {
  static const LineSchema<std::string> schema(kElementReportLine);
  return schema;
}

// F3.1 has three columns, enough for a value such as 4.0 or 9.9.
const LineSchema<float>& dtLine() {
  static const LineSchema<float> schema(kDtReportLine);
  return schema;
}

const LineSchema<std::int16_t, std::string>& zoneLine() {
  static const LineSchema<std::int16_t, std::string> schema(kZoneReportLine);
  return schema;
}

const LineSchema<std::int16_t, std::string>& regimeLine() {
  static const LineSchema<std::int16_t, std::string> schema(kRegimeReportLine);
  return schema;
}

const LineSchema<std::string>& conditionsLine() {
  static const LineSchema<std::string> schema(kConditionsReportLine);
  return schema;
}

const LineSchema<std::string>& materialsTemplateLine() {
  static const LineSchema<std::string> schema(kMaterialsTemplateLine);
  return schema;
}

const LineSchema<std::int32_t, std::string, float, float, float>& materialRow() {
  static const LineSchema<std::int32_t, std::string, float, float, float> schema(
      kMaterialReportRow);
  return schema;
}

}  // namespace

// The width is known only at run time, so the format text is put together here: 72 gives "10X,
// A72".
LineFormat templateLineFormat(size_t width) { return LineFormat("10X, A" + std::to_string(width)); }

// Uses the same index as buildingTypeSchema but returns the plain format, for callers that do not
// write through a schema.
const LineFormat& buildingTypeLine(int roomNumber) {
  return kBuildingTypeLines.at(static_cast<size_t>(buildingTypeOf(roomNumber) - 1));
}

std::string elementNameOf(int type) {
  static const std::array<std::string, kConstructionTypes> names = {
      cp("НАРУЖНАЯ СТЕНА"), cp("ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ"),
      cp("ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ")};
  // A copy, so that the padding leaves the static table as it is. Type 1 reads index 0; a type
  // outside 1 to 3 makes at() throw.
  std::string name = names.at(static_cast<size_t>(type - 1));
  // resize counts bytes, so it gives 50 columns only where a letter takes one byte. The longest
  // name has 47 letters and gets three blanks; none is cut.
  name.resize(50, ' ');
  return name;
}

// The four temperatures share one type, so two of them swapped would still compile and print under
// the wrong headings.
std::vector<std::string> regionRowLines(const Region& region) {
  return regionRow().lines(region.name, region.absoluteMinimumTemp, region.coldestDayTemp,
                           region.designOutdoorTemp, region.heatingPeriodTemp,
                           region.heatingPeriodDays, region.humidityZone);
}

std::vector<std::string> roomRowLines(const Room& room) {
  return roomRow().lines(room.name, room.indoorTemp, room.indoorHumidity, room.humidityRegime,
                         room.vapourPressure);
}

std::vector<std::string> materialRowLines(std::int32_t layer, const Material& material,
                                          const OperatingConditions& conditions) {
  // Density is the material's own, while conductivity and assimilation are picked by the operating
  // conditions; the same material can print different values in another case.
  return materialRow().lines(layer, material.name, material.density,
                             conductivityUnder(material, conditions),
                             assimilationUnder(material, conditions));
}

// Prints the row and reads it back, so a temperature of -30 comes out as "-30.0". If the line does
// not match its own format the result is an empty vector, so check the size before indexing.
std::vector<std::string> regionRowFields(const Region& region) {
  return regionRow().match(regionRowLines(region)).value_or(std::vector<std::string>{});
}

std::vector<std::string> roomRowFields(const Room& room) {
  return roomRow().match(roomRowLines(room)).value_or(std::vector<std::string>{});
}

std::vector<std::string> materialRowFields(std::int32_t layer, const Material& material,
                                           const OperatingConditions& conditions) {
  return materialRow()
      .match(materialRowLines(layer, material, conditions))
      .value_or(std::vector<std::string>{});
}

void writeIdentificationLine(ReportFile& report, const std::string& text) {
  report.writeLines(identificationLine().lines(text));
}

void writeRegionRow(ReportFile& report, const Region& region) {
  report.writeLines(regionRowLines(region));
}

void writeBuildingTypeLine(ReportFile& report, int roomNumber) {
  report.writeLines(buildingTypeSchema(roomNumber).lines());
}

void writeRoomRow(ReportFile& report, const Room& room) { report.writeLines(roomRowLines(room)); }

// The element's format opens with a slash, which puts an empty line before it; the DT line follows
// directly.
void writeConstructionLines(ReportFile& report, const std::string& elementName, float dt) {
  report.writeLines(elementLine().lines(elementName));
  report.writeLines(dtLine().lines(dt));
}

void writeConditionsLines(ReportFile& report, std::int16_t humidityZone,
                          std::int16_t humidityRegime, const OperatingConditions& conditions) {
  // The number and its name come from one argument, so the two cannot disagree on the line. The
  // same holds for the regime below.
  report.writeLines(zoneLine().lines(humidityZone, zoneText(humidityZone)));
  report.writeLines(regimeLine().lines(humidityRegime, regimeText(humidityRegime)));
  report.writeLines(conditionsLine().lines(conditions.letter));
}

void writeMaterialsCaption(ReportFile& report, const std::string& caption) {
  report.writeLines(materialsTemplateLine().lines(caption));
}

// Writes the row alone; a group caption has to be written before it with writeMaterialsCaption.
void writeMaterialRow(ReportFile& report, std::int32_t layer, const Material& material,
                      const OperatingConditions& conditions) {
  report.writeLines(materialRowLines(layer, material, conditions));
}

}  // namespace varmikon
