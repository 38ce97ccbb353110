/*
 * Takes a run from opening the report to its exit status. runProgram creates the console, the
 * tables and the design case, passes them by reference through a stage sequence, and turns
 * whatever ends that sequence into a status, a text for standard output and an error line. The
 * default sequence is the titles, the reference lists, the input stages and the results, so the
 * calculation reads the design case that the dialog filled. A stage ends the run early by throwing
 * a RunEnd, which none of the stage functions here catches.
 */
#include "control/run_driver.h"

#include <optional>

#include "calc/calculation_stop.h"
#include "calc/run_calculation.h"
#include "dialog/enter_thicknesses.h"
#include "dialog/identify_student.h"
#include "dialog/select_construction_type.h"
#include "dialog/select_layers.h"
#include "dialog/select_region.h"
#include "dialog/select_room.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"
#include "report/report_banner.h"
#include "report/results_section.h"
#include "screens/closing_screen.h"
#include "screens/reference_lists.h"
#include "screens/title_screens.h"

namespace varmikon {
void presentReferenceData(ReferenceTables& tables, Console& console, DataFiles& files) {
  presentRegions(tables.regions, console, files);
  console.clearScreen();
  presentRooms(tables.rooms, console, files);
  console.clearScreen();
  presentMaterials(tables.materials, console, files);
  console.clearScreen();
}

void runInputStages(DesignCase& designCase, ReferenceTables& tables, Console& console,
                    ReportFile& report, DataFiles& files) {
  identifyStudent(designCase, console, report);
  selectRegion(designCase, tables.regions, console, report, files);
  selectRoom(designCase, tables.rooms, console, report, files);
  selectConstructionType(designCase, console, report);
  selectLayers(designCase, tables.materials, console, report, files);
  enterThicknesses(designCase, console);
}

CalculationResult calculateAndReport(const DesignCase& designCase, const MaterialTable& materials,
                                     ReportFile& report) {
  const CalculationResult result = runCalculation(designCase, materials);
  // The section is written before the throw below, so a degree-day stop at 13000 still leaves its
  // lines up to GSOT, while a layer without conductivity leaves no section.
  if (result.layersComputed()) writeResultsSection(report, designCase, materials, result);
  if (result.stop != CalculationStop::Finished) {
    throw RunEnd(1, stopMessage(result, designCase, materials), stopStandardOutput(result));
  }
  return result;
}

void runResults(DesignCase& designCase, const ReferenceTables& tables, Console& console,
                ReportFile& report) {
  const CalculationResult result = calculateAndReport(designCase, tables.materials, report);
  // Reached only when nothing was thrown, so a stopped run leaves the typed thickness. The value
  // kept is the sanitary one, .06 in the road of one run, not the economic ADU of .080.
  designCase.layer(designCase.insulationLayer).thickness = result.sanitary.AD;
  showClosingScreen(console);
}

void showTitleStage(Console& console, ReportFile& report) {
  showTitleScreens(console);
  // The banner goes in only once the notice screen's pause is answered.
  writeReportBanner(report);
  startPlainScreen(console);
}

void runStages(DesignCase& designCase, ReferenceTables& tables, Console& console,
               ReportFile& report, DataFiles& files) {
  showTitleStage(console, report);
  presentReferenceData(tables, console, files);
  runInputStages(designCase, tables, console, report, files);
  runResults(designCase, tables, console, report);
}

int runProgram(Terminal& terminal, const std::string& folder, const StageSequence& stages) {
  Console console(terminal);
  // Empty until the try block, so that a report which cannot be created ends through the handlers
  // below and the later close is skipped.
  std::optional<ReportFile> report;
  DataFiles files(folder);
  ReferenceTables tables;
  DesignCase designCase;
  int status = 0;
  std::string standardOutput;
  std::string errorLine;
  try {
    report.emplace(folder + "/OUT");
    console.setBeforeUsersTurn([&report] { report->flush(); });
    stages(designCase, tables, console, *report, files);
    report->close();
  } catch (const RunEnd& end) {
    status = end.status();
    standardOutput = end.standardOutput();
    errorLine = end.message();
  } catch (const std::exception& fault) {
    // A fault of the program itself still ends the run the same way.
    status = 1;
    errorLine = failure_lines::internalError(fault.what());
  }
  // The hook refers to the local report, which is destroyed before the console, so it is dropped
  // here.
  console.setBeforeUsersTurn({});
  // Every ending closes the report, the degree-day stop with its status 0 included, so
  // that a report removed during the run is told.
  try {
    if (report) report->close();
  } catch (const RunEnd& closing) {
    // The first cause wins: a failed close fills in only an empty error line and a status of 0.
    if (errorLine.empty()) errorLine = closing.message();
    if (status == 0) status = closing.status();
  }
  // Copied before the console is finished and the terminal restored, to be shown again after them.
  const Screen lastScreen = console.screen();
  console.finish();
  terminal.restore();
  if (status != 0 || !standardOutput.empty()) terminal.showLastScreen(lastScreen);
  terminal.printEnding(standardOutput, errorLine);
  if (terminal.outputLost()) {
    // The dialog and the report went on to their end; only the screen is missing.
    if (errorLine.empty()) terminal.printEnding({}, failure_lines::screenOutputLost());
    status = 1;
  }
  return status;
}

}  // namespace varmikon
