#pragma once
// The rows a report records held against the reference files: the city's row, the room's
// row and each layer's material under the recorded conditions.

#include <optional>
#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/reference_data.h"

namespace varmikon {

struct DataHold {
  std::optional<int> roomNumber;        // the room whose row the report prints
  std::vector<Difference> differences;  // every recorded row that matches no record
};

// The report must hold the sections whose rows are held; sections it lacks are skipped.
DataHold holdAgainstData(const RecordedReport& report, const ReferenceData& data);

}  // namespace varmikon
