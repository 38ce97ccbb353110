#pragma once
// The results section recomputed from a report's recorded inputs by the program's own
// calculation, and printed by its own line formats.

#include <optional>
#include <string>
#include <vector>

#include "check/recorded_report.h"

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

// The results as the report would print them, field by field.
struct RecomputedResults {
  std::vector<PrintedSurfaceRow> surfaceRows;
  std::string AD;  // the insulation layer's thickness in the layer table
  std::string RTR, RK, TN;
  std::string ZOT, TOT;
  std::string GSOT;
  bool stopped = false;  // the degree-days lie outside the economic tables
  std::string REK, ADU;  // empty when stopped
};

// The report must hold its materials table whole; its numeric input fields hold numbers.
RecomputedResults recompute(const RecordedReport& report, const RecomputationChoice& choice);

}  // namespace varmikon
