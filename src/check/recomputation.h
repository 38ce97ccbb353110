#pragma once
// The results section recomputed from a report's recorded inputs: the program's own
// calculation writes it, and it is read back field by field as the report's own is.

#include <string>
#include <vector>

#include "report/recorded_report.h"
#include "check/scratch_folder.h"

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

// The results as the calculation printed them, field by field; a field it did not reach
// is empty.
struct RecomputedResults {
  std::vector<PrintedSurfaceRow> surfaceRows;
  std::string AD;  // the insulation layer's thickness in the layer table
  std::string RTR, RK, TN;
  std::string ZOT, TOT;
  std::string GSOT;
  bool stopped = false;  // the degree-days lie outside the economic tables
  std::string REK, ADU;  // empty when stopped
};

// Runs the calculation on the recorded inputs, into a report file of its own.
class Recomputation {
 public:
  // The report must hold its materials table whole.
  RecomputedResults recompute(const RecordedReport& report, const RecomputationChoice& choice);

 private:
  ScratchFolder folder_;
};

}  // namespace varmikon
