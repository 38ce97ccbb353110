#include "review/recomputation.h"

#include <algorithm>

#include "calc/run_calculation.h"
#include "calc/sanitary.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "report/results_section.h"
#include "report/section_schemas.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

// Half the last printed digit of a thickness (F5.2).
constexpr double kThicknessHalfStep = 0.005;
// The least λ that F6.3 prints as the overflow fill: 99.9995 rounds to 100.000.
constexpr float kLeastOverflowConductivity = 99.9995f;
// The float sums of the run lie within this share of the exact ones.
constexpr double kFloatSlack = 1e-6;

float realOf(const std::string& field, int decimals) {
  const auto number = readPrintedNumber(field, decimals);
  return number && !number->overflow ? static_cast<float>(number->value) : 0.0f;
}

// The design case the report records, with the insulation layer's thickness 0. Layer k is
// made of material k of `materials`, which carries the recorded λ and S under both
// conditions.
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
    // With R0 given only the insulation's λ enters the calculation; the others only need
    // one it accepts.
    float lambda = realOf(recorded.conductivity, 3);
    if (isOverflowFill(recorded.conductivity)) lambda = kLeastOverflowConductivity;
    if (k == choice.insulationLayer && choice.insulationConductivity > 0) {
      lambda = choice.insulationConductivity;
    }
    material.conductivityA = material.conductivityB = lambda;
    material.assimilationA = material.assimilationB = realOf(recorded.assimilation, 3);
    designCase.layer(k).materialNo = k;
  }
  return designCase;
}

// The data files' row that the report's row of the layer prints exactly, overflow fill and
// all.
const Material* dataMaterialOf(const RecordedReport& report, int layer, const ReferenceData& data) {
  const int conditions = report.conditions[0] == 'A' ? 0 : 1;
  std::vector<std::string> recorded =
      kMaterialRowSchema.columnsOf(report.materials.at(static_cast<size_t>(layer - 1)));
  recorded.erase(recorded.begin());
  const auto& rows = data.printed.materials[static_cast<size_t>(conditions)];
  const auto found = std::find(rows.begin(), rows.end(), recorded);
  if (found == rows.end()) return nullptr;
  return &data.materials.at(static_cast<int>(found - rows.begin()) + 1);
}

}  // namespace

std::optional<float> layerConductivity(const RecordedReport& report, int layer,
                                       const ReferenceData* data) {
  const auto printed =
      readPrintedNumber(report.materials.at(static_cast<size_t>(layer - 1)).conductivity, 3);
  if (printed && !printed->overflow) return static_cast<float>(printed->value);
  if (!printed || !data) return std::nullopt;
  const Material* material = dataMaterialOf(report, layer, *data);
  if (!material) return std::nullopt;
  OperatingConditions conditions;
  conditions.index = report.conditions[0] == 'A' ? 1 : 2;
  return conductivityUnder(*material, conditions);
}

ResistanceSpan resistanceSpan(const RecordedReport& report, int insulationLayer,
                              const ReferenceData* data) {
  const double surfaces =
      double(static_cast<float>(1.0 / double(kInnerCoefficient) + double(kOuterResistance)));
  ResistanceSpan span{surfaces, surfaces, surfaces};
  const size_t shown = std::min(report.layers.size(), report.materials.size());
  for (size_t i = 0; i < shown; ++i) {
    const int layer = static_cast<int>(i + 1);
    if (layer == insulationLayer) continue;
    const auto thickness = readPrintedNumber(report.layers[i].thickness, 2);
    if (!thickness || thickness->overflow) continue;
    const double low = std::max(0.0, thickness->value - kThicknessHalfStep);
    const double high = thickness->value + kThicknessHalfStep;
    if (const auto lambda = layerConductivity(report, layer, data); lambda && *lambda > 0) {
      span.low += low / double(*lambda);
      span.high += high / double(*lambda);
      span.asPrinted += thickness->value / double(*lambda);
    } else {
      // Any λ the field cannot show: from almost nothing up to the least such λ's share.
      span.high += high / kLeastOverflowConductivity;
      span.asPrinted += thickness->value / kLeastOverflowConductivity;
    }
  }
  span.low *= 1 - kFloatSlack;
  span.high *= 1 + kFloatSlack;
  return span;
}

Recomputation::Recomputation(const RecordedReport& report, const RecomputationChoice& choice)
    : designCase_(recordedCase(report, choice, materials_)) {}

RecomputedResults Recomputation::at(float R0) const {
  return printResults(designCase_, materials_, calculate(R0));
}

CalculationResult Recomputation::calculate(float R0) const {
  return runCalculationFrom(designCase_, materials_, R0);
}

RecomputedResults Recomputation::printedButSurfaceRows(const CalculationResult& result) const {
  return printResultsButSurfaceRows(designCase_, materials_, result);
}

RecomputedResults recomputeAt(const RecordedReport& report, const RecomputationChoice& choice,
                              float R0) {
  return Recomputation(report, choice).at(R0);
}

}  // namespace varmikon
