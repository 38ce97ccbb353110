#include "calc/run_calculation.h"

#include "calc/economic.h"
#include "calc/layer_check.h"
#include "calc/sanitary.h"
#include "calc/surface_table.h"

namespace varmikon {

CalculationResult runCalculation(const DesignCase& designCase, const MaterialTable& materials) {
  CalculationResult result;
  const LayerProblem problem = checkLayerMaterials(designCase, materials);
  if (problem.stop != CalculationStop::Finished) {
    result.stop = problem.stop;
    result.stopLayer = problem.layer;
    return result;
  }
  const Room& room = designCase.room;
  result.sanitary =
      findInsulationThickness(designCase, materials, [&result, &room](float AD, float surfaceTemp) {
        result.surfaceRows.push_back(surfaceRowFor(AD, surfaceTemp, room));
      });
  if (!computeEconomic(designCase, result.sanitary, result.economic)) {
    result.stop = CalculationStop::DegreeDaysOutsideTables;
  }
  return result;
}

}  // namespace varmikon
