#include "calc/economic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calc/results_section.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"
#include "norms/economic_table.h"
#include "norms/room_classes.h"

namespace varmikon {
namespace {

// The stop for degree-days the tables do not cover; the driver shows the text after the
// console's last line end.
[[noreturn]] void stopOutsideTables(std::int32_t GSOT) {
  throw RunEnd(1, failure_lines::degreeDaysOutsideTables(GSOT, kFirstTableDegreeDays, kLastTableDegreeDays), " ERROR !!!\r\n");
}

}  // namespace

std::int32_t degreeDays(const DesignCase& designCase) {
  const double product = (double(designCase.room.indoorTemp) -
                          double(designCase.region.heatingPeriodTemp)) *
                         double(designCase.region.heatingPeriodDays);
  // Reference values written with exponents could take the product past the whole
  // numbers; it is held at their ends, far outside the tables either way.
  if (std::isnan(product)) return 0;
  return static_cast<std::int32_t>(
      std::clamp(product, double(std::numeric_limits<std::int32_t>::min()),
                 double(std::numeric_limits<std::int32_t>::max())));
}

float recommendedThickness(const SanitaryResult& sanitary, float REK) {
  // A construction already above Rэк keeps AD.
  const double missing = std::max(0.0, double(REK) - double(sanitary.RK));
  return static_cast<float>(double(sanitary.AD) + missing * double(sanitary.LAMUT));
}

EconomicResult computeEconomic(const DesignCase& designCase, const SanitaryResult& sanitary,
                               ReportFile& report) {
  EconomicResult result;
  writeEconomicHeading(report, designCase.region);
  result.GSOT = degreeDays(designCase);
  writeDegreeDays(report, result.GSOT);
  const int column = economicColumn(result.GSOT);
  if (column == 0) stopOutsideTables(result.GSOT);
  result.REK =
      economicResistance(designCase.constructionType, roomGroupOf(designCase.roomNumber), column);
  writeEconomicResistance(report, result.REK);
  result.ADU = recommendedThickness(sanitary, result.REK);
  writeRecommendedThickness(report, result.ADU);
  return result;
}

}  // namespace varmikon
