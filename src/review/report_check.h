#pragma once
// One handed-in report checked: read back, recomputed from its own inputs and held against
// the data files.

#include <string_view>
#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/reference_data.h"

namespace varmikon {

struct ReportCheck {
  RecordedReport report;
  // The inputs that do not follow from each other, the recorded rows that are not in the
  // data files, then the printed results that do not follow from the inputs; empty for a
  // consistent report.
  std::vector<Difference> differences;
  // The layer that the recomputation takes for the insulation layer; 0 without results.
  int insulationLayer = 0;
};

// Checks the bytes of a report; throws NotAReport. Without data the rows are not held and
// the room group is taken from the building type and DT.
ReportCheck checkReport(std::string_view bytes, const ReferenceData* data);

}  // namespace varmikon
