#pragma once
// The printed results held against the results recomputed at both ends of the printed
// inputs' rounding intervals.

#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/recomputation.h"

namespace varmikon {

// The recomputation at the low end, as printed and at the high end of the intervals.
struct RecomputedSpan {
  RecomputedResults low, printed, high;
};

// Every printed result, as far as the report goes, that lies outside what the inputs give.
// A result is accepted when it is printed as at either end or as printed, or lies between
// the ends.
std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedSpan& span);

}  // namespace varmikon
