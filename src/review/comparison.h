#pragma once
// The printed results held field by field against the results of one explanation: one set
// of inputs for the whole report.

#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/recomputation.h"

namespace varmikon {

// Every printed result, as far as the report goes, that the explanation does not print the
// same: the key results first, then the layer table, then the surface table's rows.
std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedResults& explanation);

}  // namespace varmikon
