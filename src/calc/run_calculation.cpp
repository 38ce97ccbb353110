#include "calc/run_calculation.h"

#include "calc/economic.h"
#include "calc/layer_check.h"
#include "calc/sanitary.h"
#include "calc/surface_table.h"

namespace varmikon {

namespace {

// The whole calculation, R0 found only once the layers are known to be computable.
template <typename ResistanceOf>
CalculationResult calculate(const DesignCase& designCase, const MaterialTable& materials,
                            ResistanceOf resistanceOf) {
  CalculationResult result;
  const LayerProblem problem = checkLayerMaterials(designCase, materials);
  if (problem.stop != CalculationStop::Finished) {
    result.stop = problem.stop;
    result.stopLayer = problem.layer;
    return result;
  }
  const Room& room = designCase.room;
  result.sanitary = findInsulationThicknessFrom(
      designCase, materials, resistanceOf(), [&result, &room](float AD, float surfaceTemp) {
        result.surfaceRows.push_back(surfaceRowFor(AD, surfaceTemp, room));
      });
  if (!computeEconomic(designCase, result.sanitary, result.economic)) {
    result.stop = CalculationStop::DegreeDaysOutsideTables;
  }
  return result;
}

}  // namespace

CalculationResult runCalculation(const DesignCase& designCase, const MaterialTable& materials) {
  return calculate(designCase, materials,
                   [&] { return resistanceBeforeInsulation(designCase, materials); });
}

CalculationResult runCalculationFrom(const DesignCase& designCase, const MaterialTable& materials,
                                     float R0) {
  return calculate(designCase, materials, [R0] { return R0; });
}

}  // namespace varmikon
