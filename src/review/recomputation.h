#pragma once
// The results recomputed from a report's recorded inputs: the program's own calculation on
// the design case they give, printed field by field as the results section prints them.

#include "report/recorded_report.h"

namespace varmikon {

// Where in its rounding interval each printed thickness is taken: as printed, or at the
// end that gives the construction the least or the most resistance.
enum class IntervalEnd { Low, Printed, High };

// How the inputs that the report does not print are taken.
struct RecomputationChoice {
  int insulationLayer = 1;  // the layer whose thickness the search finds
  int roomNumber = 1;       // stands for the room group of DT and Rэк
  IntervalEnd end = IntervalEnd::Printed;
};

using RecomputedResults = PrintedResults;

// The report must hold its materials table whole. Layers the calculation refuses give
// empty results, as the run's report would hold no results section.
RecomputedResults recompute(const RecordedReport& report, const RecomputationChoice& choice);

}  // namespace varmikon
