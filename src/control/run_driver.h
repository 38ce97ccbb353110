#pragma once
// The top of the program: the fixed sequence of stages and the ways a run ends.

#include <functional>
#include <string>

#include "files/data_files.h"
#include "files/report_file.h"
#include "model/calculation_result.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"
#include "screen/console.h"

namespace varmikon {

// The reference tables, owned by the run and filled again each time a list is shown.
struct ReferenceTables {
  RegionTable regions;
  RoomTable rooms;
  MaterialTable materials;
};

// The title, introduction and notice screens, then the report's banner; the reference
// lists that follow start on a plain screen.
void showTitleStage(Console& console, ReportFile& report);

// The three reference lists shown at the start, each followed by a cleared screen.
void presentReferenceData(ReferenceTables& tables, Console& console, DataFiles& files);

// The six input stages in their order, from the student line to the thicknesses.
void runInputStages(DesignCase& designCase, ReferenceTables& tables, Console& console,
                    ReportFile& report, DataFiles& files);

// The calculation and its results section in the report. A calculation that stopped ends
// the run: layers it cannot compute before the section, the degree-day stop after the GSOT
// line with " ERROR !!!" on standard output.
CalculationResult calculateAndReport(const DesignCase& designCase, const MaterialTable& materials,
                                     ReportFile& report);

// The calculation and its results section; the insulation layer then keeps the thickness
// found, and the closing screen tells where the report is.
void runResults(DesignCase& designCase, const ReferenceTables& tables, Console& console,
                ReportFile& report);

// The whole dialog in its order, from the title screens to the closing screen. Returns at
// the normal end; every other ending is a RunEnd thrown from inside a stage.
void runStages(DesignCase& designCase, ReferenceTables& tables, Console& console,
               ReportFile& report, DataFiles& files);

using StageSequence = std::function<void(DesignCase&, ReferenceTables&, Console&, ReportFile&,
                                         DataFiles&)>;

// One run on this terminal, in this working folder: opens the report, runs the stages and
// ends the run (terminal restored, report closed, ending printed). Returns the exit status.
int runProgram(Terminal& terminal, const std::string& folder = ".",
               const StageSequence& stages = runStages);

}  // namespace varmikon
