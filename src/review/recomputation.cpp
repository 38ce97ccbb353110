#include "review/recomputation.h"

#include "calc/run_calculation.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "report/results_section.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

// Half the last printed digit of a thickness (F5.2).
constexpr double kThicknessHalfStep = 0.005;

float realOf(const std::string& field, int decimals) {
  const auto number = readPrintedNumber(field, decimals);
  return number && !number->overflow ? static_cast<float>(number->value) : 0.0f;
}

float thicknessAt(const std::string& printed, IntervalEnd end) {
  const double value = realOf(printed, 2);
  if (end == IntervalEnd::Low) return static_cast<float>(value - kThicknessHalfStep);
  if (end == IntervalEnd::High) return static_cast<float>(value + kThicknessHalfStep);
  return static_cast<float>(value);
}

// The design case the report records. Layer k is made of material k of `materials`, which
// carries the recorded λ and S under both conditions.
DesignCase recordedCase(const RecordedReport& report, const RecomputationChoice& choice,
                        MaterialTable& materials) {
  DesignCase designCase;
  designCase.region.designOutdoorTemp = realOf(report.designOutdoorTemp, 1);
  designCase.region.heatingPeriodTemp = realOf(report.heatingPeriodTemp, 1);
  designCase.region.heatingPeriodDays = readPrintedWhole(report.heatingPeriodDays).value_or(0);
  designCase.roomNumber = choice.roomNumber;
  designCase.room.indoorTemp = realOf(report.indoorTemp, 0);
  designCase.room.vapourPressure = realOf(report.vapourPressure, 0);
  designCase.constructionType = report.constructionType;
  designCase.dt = realOf(report.dt, 1);
  designCase.conditions.letter = report.conditions;
  designCase.conditions.index = report.conditions[0] == 'A' ? 1 : 2;
  designCase.layerCount = static_cast<std::int32_t>(report.materials.size());
  designCase.insulationLayer = choice.insulationLayer;
  for (int k = 1; k <= designCase.layerCount; ++k) {
    const RecordedMaterial& recorded = report.materials[static_cast<size_t>(k - 1)];
    Material& material = materials.at(k);
    material.density = realOf(recorded.density, 0);
    material.conductivityA = material.conductivityB = realOf(recorded.conductivity, 3);
    material.assimilationA = material.assimilationB = realOf(recorded.assimilation, 3);
    Layer& layer = designCase.layer(k);
    layer.materialNo = k;
    const bool printed = static_cast<size_t>(k) <= report.layers.size();
    if (k != choice.insulationLayer && printed) {
      layer.thickness =
          thicknessAt(report.layers[static_cast<size_t>(k - 1)].thickness, choice.end);
    }
  }
  return designCase;
}

}  // namespace

RecomputedResults recompute(const RecordedReport& report, const RecomputationChoice& choice) {
  MaterialTable materials;
  const DesignCase designCase = recordedCase(report, choice, materials);
  return printResults(designCase, materials, runCalculation(designCase, materials));
}

}  // namespace varmikon
