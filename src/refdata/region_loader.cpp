#include <vector>

#include "screen/console.h"
#include "files/data_files.h"
#include "screens/continue_message.h"
#include "refdata/region.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = 15;

const LineFormat kDataLine(
    R"(2X, A21, 9X, F3.0, 3X, F3.0, 3X, F3.0, 2X, F5.1, 2X, I3, 7X, I1, 6X, I1)");
const LineFormat kListHeading(R"(/, /, 4X, "ПЕРЕЧЕНЬ РАЙОНОВ СТРОИТЕЛЬСТВА , ПАРАМЕТРЫ КОТОРЫХ ",
  "ВВЕДЕНЫ В БАЗУ ДАННЫХ", /)");
// Three names a line; the format starts over for every further three.
const LineFormat kNames(R"(3(5X, A21))");
const LineFormat kListEnd(R"(/, /)");

void readRegion(DataFile& file, Region& region) {
  file.readFields(kDataLine, {FieldTarget(region.name, 21), FieldTarget(region.outdoorValue1),
                              FieldTarget(region.outdoorValue2),
                              FieldTarget(region.designOutdoorTemp),
                              FieldTarget(region.heatingPeriodTemp),
                              FieldTarget(region.heatingPeriodDays),
                              FieldTarget(region.humidityZone), FieldTarget(region.extraCode)});
}

void readRegionFile(RegionTable& table, DataFiles& files) {
  DataFile& file = files.open("BASE1");
  for (int i = 0; i < kHeadingLines; ++i) file.readLine();
  for (int number = 1; number <= RegionTable::kCount; ++number) readRegion(file, table.at(number));
  files.close();
}

void showRegionList(const RegionTable& table, Console& console) {
  console.writeLines(kListHeading);
  std::vector<FieldValue> names;
  for (int number = 1; number <= RegionTable::kCount; ++number) {
    names.emplace_back(table.at(number).name);
  }
  console.writeLines(kNames, names);
  console.writeLines(kListEnd);
  console.pause(continueWorkMessage());
}

}  // namespace

void loadRegions(RegionTable& table, Console& console, DataFiles& files) {
  readRegionFile(table, files);
  showRegionList(table, console);
}

}  // namespace varmikon
