#pragma once
// The climate regions of the file BASE1: design values of the outdoor air for each city.

#include <array>
#include <cstdint>
#include <string>

namespace varmikon {

struct Region {
  std::string name = std::string(21, ' ');
  float absoluteMinimumTemp = 0;  // °C, only carried into the report
  float coldestDayTemp = 0;       // mean of the coldest day, °C, only carried into the report
  float designOutdoorTemp = 0;    // coldest five-day period, °C (TN)
  float heatingPeriodTemp = 0;    // mean temperature of the heating period, °C (TOT)
  std::int32_t heatingPeriodDays = 0;          // length of the heating period, days (ZOT)
  std::int16_t humidityZone = 0;               // 1 humid, 2 normal, 3 dry
  std::int16_t constructionClimateRegion = 0;  // the digit of the region; no stage uses it
};

// The 45 regions, numbered from 1 in file order; the student chooses by that number.
class RegionTable {
 public:
  static constexpr int kCount = 45;
  Region& at(int number) { return records_.at(static_cast<size_t>(number - 1)); }
  const Region& at(int number) const { return records_.at(static_cast<size_t>(number - 1)); }

 private:
  std::array<Region, kCount> records_{};
};

}  // namespace varmikon
