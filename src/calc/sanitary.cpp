/*
 * Searches for the insulation thickness by brute force. The resistance of the whole construction
 * is summed once as R0, then each step thickens the insulation by 0.02 m, derives the
 * inner-surface temperature from the new resistance and reports it through the hook, until the
 * surface is close enough to the room air. The design case is only read, so the answer comes back
 * solely in the result. Sums run in double and each stored value is rounded to 32 bits.
 */
#include "calc/sanitary.h"

namespace varmikon {
namespace {

float layerConductivity(const DesignCase& designCase, const MaterialTable& materials, int k) {
  return conductivityUnder(materials.at(designCase.layer(k).materialNo), designCase.conditions);
}

// Inner-surface temperature for the resistance RK.
float surfaceTemperature(float tv, float outdoorTemp, float RK) {
  return static_cast<float>(double(tv) - (double(tv) - double(outdoorTemp)) /
                                             (double(RK) * double(kInnerCoefficient)));
}

}  // namespace

float resistanceBeforeInsulation(const DesignCase& designCase, const MaterialTable& materials) {
  float R0 = static_cast<float>(1.0 / double(kInnerCoefficient) + double(kOuterResistance));
  // The insulation layer counts with the thickness it holds now, 0 unless one was typed.
  for (int k = 1; k <= designCase.layerCount; ++k) {
    R0 = static_cast<float>(double(R0) + double(designCase.layer(k).thickness) /
                                             double(layerConductivity(designCase, materials, k)));
  }
  return R0;
}

SanitaryResult findInsulationThickness(const DesignCase& designCase,
                                       const MaterialTable& materials,
                                       const SurfaceRowHook& rowHook) {
  return findInsulationThicknessFrom(designCase, materials,
                                     resistanceBeforeInsulation(designCase, materials), rowHook);
}

SanitaryResult findInsulationThicknessFrom(const DesignCase& designCase,
                                           const MaterialTable& materials, float R0,
                                           const SurfaceRowHook& rowHook) {
  // The loop adds to AD, so the result has to start with AD at 0.
  SanitaryResult result;
  result.insulationConductivity =
      layerConductivity(designCase, materials, designCase.insulationLayer);
  const float tv = designCase.room.indoorTemp;
  const float outdoorTemp = designCase.region.designOutdoorTemp;
  // If no step meets the test, the loop simply runs out and AD and RK keep the values of the last
  // step.
  for (int step = 1; step <= kMostSteps; ++step) {
    // Repeated 32-bit addition, so the hundredth thickness is 1.9999987, not 2.
    result.AD = static_cast<float>(double(kThicknessStep) + double(result.AD));
    result.RK =
        static_cast<float>(double(result.AD) / double(result.insulationConductivity) + double(R0));
    const float surfaceTemp = surfaceTemperature(tv, outdoorTemp, result.RK);
    // The skip also bypasses the stop test: with a room at 3 °C, a surface at -0.5 °C and DT 4,
    // the difference of 3.5 would pass, yet the search goes on.
    if (surfaceTemp < 0.0f) continue;  // no row and no stop test below freezing
    rowHook(result.AD, surfaceTemp);
    if (double(tv) - double(surfaceTemp) <= double(designCase.dt)) break;
  }
  // RTR plays no part in the loop, but it is the stop test solved for RK: 50 / (8.7 × 4) =
  // 1.436782 is the resistance at which the surface is exactly DT colder than the room.
  result.RTR = static_cast<float>((double(tv) - double(outdoorTemp)) /
                                  (double(kInnerCoefficient) * double(designCase.dt)));
  return result;
}

}  // namespace varmikon
