#include "norms/operating_conditions.h"

#include <array>
#include <string_view>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

// Letter for regime r and zone z at place 3 * (r - 1) + (z - 1): A only for a normal room
// in a dry zone and for a dry room in a normal or dry zone.
constexpr std::string_view kConditionsTable = "BBBBBABAA";

bool isHumidityClass(int value) { return value >= 1 && value <= 3; }

std::string nameOfClass(int value, const std::array<const char*, 3>& names) {
  std::string text = isHumidityClass(value) ? cp(names[static_cast<size_t>(value - 1)]) : "";
  text.resize(15, ' ');
  return text;
}

}  // namespace

OperatingConditions operatingConditions(int humidityRegime, int humidityZone) {
  OperatingConditions conditions;
  if (isHumidityClass(humidityRegime) && isHumidityClass(humidityZone)) {
    conditions.letter[0] =
        kConditionsTable[static_cast<size_t>(3 * (humidityRegime - 1) + (humidityZone - 1))];
  }
  // Anything but A, the blank letter included, counts as B.
  conditions.index = conditions.letter[0] == 'A' ? 1 : 2;
  return conditions;
}

std::string zoneText(int humidityZone) {
  return nameOfClass(humidityZone, {"ВЛАЖНАЯ", "НОРМАЛЬНАЯ", "СУХАЯ"});
}

std::string regimeText(int humidityRegime) {
  return nameOfClass(humidityRegime, {"ВЛАЖНЫЙ", "НОРМАЛЬНЫЙ", "СУХОЙ"});
}

}  // namespace varmikon
