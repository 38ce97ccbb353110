#pragma once
// The results recomputed from a report's recorded inputs: the program's own calculation on
// the design case they give, printed field by field as the results section prints them.

#include <optional>

#include "calc/run_calculation.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "report/recorded_report.h"
#include "review/reference_data.h"

namespace varmikon {

// How the inputs that the report does not print are taken.
struct RecomputationChoice {
  int insulationLayer = 1;  // the layer whose thickness the search finds
  int roomNumber = 1;       // stands for the room group of DT and Rэк
  // The insulation's λ: as printed, or from the data files or tried where the report
  // prints it as the overflow fill; 0 takes it as printed.
  float insulationConductivity = 0;
};

using RecomputedResults = PrintedResults;

// The resistance before insulation that the printed inputs allow: each thickness anywhere
// in its rounding interval, each λ printed as the overflow fill from the data files when
// they hold its row, else anywhere above what the field can show.
struct ResistanceSpan {
  double low = 0, high = 0;
  double asPrinted = 0;  // every thickness and λ as printed
};

// The layers other than the insulation layer; the report must hold its materials table
// whole.
ResistanceSpan resistanceSpan(const RecordedReport& report, int insulationLayer,
                              const ReferenceData* data);

// The λ of a layer: as printed, or from the data files for the overflow fill; nothing for
// the overflow fill of a row the data files do not hold.
std::optional<float> layerConductivity(const RecordedReport& report, int layer,
                                       const ReferenceData* data);

// The design case a report records, taken once for one choice of what it does not print,
// and the calculation on it from any resistance R0 before insulation that a search tries.
class Recomputation {
 public:
  Recomputation(const RecordedReport& report, const RecomputationChoice& choice);

  // Layers the calculation refuses give empty results, as the run's report would hold no
  // results section.
  RecomputedResults at(float R0) const;

  // The same in steps, for a search that may stop before the surface table: the
  // calculation, its results but the surface table's rows, and then those rows.
  CalculationResult calculate(float R0) const;
  RecomputedResults printedButSurfaceRows(const CalculationResult& result) const;

 private:
  MaterialTable materials_;
  DesignCase designCase_;
};

// The calculation from R0 for one choice, once.
RecomputedResults recomputeAt(const RecordedReport& report, const RecomputationChoice& choice,
                              float R0);

}  // namespace varmikon
