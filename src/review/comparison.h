#pragma once
// The printed results held field by field against the results of one explanation: one set
// of inputs for the whole report.

#include <cstddef>
#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/recomputation.h"

namespace varmikon {

// Every printed result, as far as the report goes, that the explanation does not print the
// same: the key results first, then the layer table, then the surface table's rows.
std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedResults& explanation);

// Whether a count of the differences takes in the rows of the surface table.
enum class SurfaceRows { Compared, Left };

// How many differences compareResults gives, without spelling them out; with the surface
// table's rows left out, how many the rest of the results give, which the whole can only
// exceed.
size_t countDifferences(const RecordedReport& report, int insulationLayer,
                        const RecomputedResults& explanation,
                        SurfaceRows rows = SurfaceRows::Compared);

}  // namespace varmikon
