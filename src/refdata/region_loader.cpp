#include "refdata/region_loader.h"

#include "refdata/record_file.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = 15;

const LineFormat kDataLine(
    R"(2X, A21, 9X, F3.0, 3X, F3.0, 3X, F3.0, 2X, F5.1, 2X, I3, 7X, I1, 6X, I1)");

void readRegion(DataFile& file, Region& region) {
  file.readFields(kDataLine, {FieldTarget(region.name, 21),
                              FieldTarget(region.absoluteMinimumTemp),
                              FieldTarget(region.coldestDayTemp),
                              FieldTarget(region.designOutdoorTemp),
                              FieldTarget(region.heatingPeriodTemp),
                              FieldTarget(region.heatingPeriodDays),
                              FieldTarget(region.humidityZone),
                              FieldTarget(region.constructionClimateRegion)});
}

}  // namespace

void loadRegions(RegionTable& table, DataFiles& files) {
  readRecordFile(files, "BASE1", kHeadingLines, RegionTable::kCount,
                 [&](DataFile& file, int number) { readRegion(file, table.at(number)); });
}

}  // namespace varmikon
