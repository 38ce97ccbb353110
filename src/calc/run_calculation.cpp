#include "calc/run_calculation.h"

#include "calc/economic.h"
#include "calc/layer_check.h"
#include "calc/layer_result_table.h"
#include "calc/results_section.h"
#include "calc/sanitary.h"
#include "calc/surface_table.h"

namespace varmikon {

CalculationResult runCalculation(const DesignCase& designCase, const MaterialTable& materials,
                                 ReportFile& report) {
  // Layers the tables cannot reach or that give no resistance end the run before the
  // results begin.
  checkLayerMaterials(designCase, materials);
  writeResultsBanner(report);
  writeSanitaryHeading(report);
  writeSurfaceHeading(report);
  const Room& room = designCase.room;
  CalculationResult result;
  result.sanitary = findInsulationThickness(
      designCase, materials,
      [&report, &room](float AD, float TPOV) { writeSurfaceRow(report, AD, TPOV, room); });
  writeSurfaceBottom(report);
  writeLayerResultTable(report, designCase, materials, result.sanitary.AD);
  writeSanitaryResults(report, result.sanitary);
  result.economic = computeEconomic(designCase, result.sanitary, report);
  return result;
}

}  // namespace varmikon
