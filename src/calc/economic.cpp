#include "calc/economic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "norms/economic_table.h"
#include "norms/room_classes.h"

namespace varmikon {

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
  return static_cast<float>(double(sanitary.AD) +
                            missing * double(sanitary.insulationConductivity));
}

bool computeEconomic(const DesignCase& designCase, const SanitaryResult& sanitary,
                     EconomicResult& economic) {
  economic.GSOT = degreeDays(designCase);
  const int column = economicColumn(economic.GSOT);
  if (column == 0) return false;
  economic.REK =
      economicResistance(designCase.constructionType, roomGroupOf(designCase.roomNumber), column);
  economic.ADU = recommendedThickness(sanitary, economic.REK);
  return true;
}

}  // namespace varmikon
