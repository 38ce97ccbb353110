#pragma once
// The recorded inputs held against each other: the zone and the regime against the rows
// they come from, the conditions against the zone and the regime, DT against the norm.

#include <optional>
#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"

namespace varmikon {

// The room number, when the data files tell it, fixes the room group of DT.
std::vector<Difference> crossCheckInputs(const RecordedReport& report,
                                         std::optional<int> roomNumber);

}  // namespace varmikon
