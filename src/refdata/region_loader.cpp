#include "refdata/region_loader.h"

#include <cstdint>
#include <string>

#include "notation/bound_format.h"
#include "refdata/record_file.h"

namespace varmikon {
namespace {

constexpr int kHeadingLines = 15;

const LineSchema<std::string, float, float, float, float, std::int32_t, std::int16_t, std::int16_t>
    kDataLine(R"(2X, A21, 9X, F3.0, 3X, F3.0, 3X, F3.0, 2X, F5.1, 2X, I3, 7X, I1, 6X, I1)"_format);

void readRegion(DataFile& file, Region& region) {
  file.readFields(kDataLine, region.name, region.absoluteMinimumTemp, region.coldestDayTemp,
                  region.designOutdoorTemp, region.heatingPeriodTemp, region.heatingPeriodDays,
                  region.humidityZone, region.constructionClimateRegion);
}

}  // namespace

void loadRegions(RegionTable& table, DataFiles& files) {
  readRecordFile(files, "BASE1", kHeadingLines, table, readRegion);
}

}  // namespace varmikon
