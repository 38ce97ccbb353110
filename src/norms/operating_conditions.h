#pragma once
// Operating conditions A or B of the materials, from the humidity zone of the region and
// the humidity regime of the room, and the names of zones and regimes for the report.

#include <string>

#include "model/design_case.h"

namespace varmikon {

// The conditions for a room's humidity regime and a region's humidity zone (each 1 humid,
// 2 normal, 3 dry): the letter with its blank; blank when either lies outside 1 to 3.
OperatingConditions operatingConditions(int humidityRegime, int humidityZone);

// 15-character names of a humidity zone and of a humidity regime; blanks outside 1 to 3.
std::string zoneText(int humidityZone);
std::string regimeText(int humidityRegime);

}  // namespace varmikon
