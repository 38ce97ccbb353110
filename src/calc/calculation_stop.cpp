#include "calc/calculation_stop.h"

#include "failure/failure_lines.h"
#include "norms/economic_table.h"

namespace varmikon {
namespace {

std::string trimmedRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string conditionsName(const OperatingConditions& conditions) {
  return conditions.index == 1 ? "A" : "B";
}

}  // namespace

std::string stopMessage(const CalculationResult& result, const DesignCase& designCase,
                        const MaterialTable& materials) {
  const int k = result.stopLayer;
  switch (result.stop) {
    case CalculationStop::Finished:
      return {};
    case CalculationStop::LayerCountOutside:
      return failure_lines::layerCountOutside(designCase.layerCount, DesignCase::kMaxLayers);
    case CalculationStop::InsulationLayerOutside:
      return failure_lines::insulationLayerOutside(designCase.insulationLayer,
                                                   designCase.layerCount);
    case CalculationStop::NoSuchMaterial:
      return failure_lines::noSuchMaterial(k, designCase.layer(k).materialNo,
                                           MaterialTable::kCount);
    case CalculationStop::NoConductivity: {
      const std::int32_t m = designCase.layer(k).materialNo;
      return failure_lines::noConductivity(k, m, trimmedRight(materials.at(m).name),
                                           conditionsName(designCase.conditions));
    }
    case CalculationStop::DegreeDaysOutsideTables:
      return failure_lines::degreeDaysOutsideTables(result.economic.GSOT, kFirstTableDegreeDays,
                                                    kLastTableDegreeDays);
  }
  return {};
}

std::string stopStandardOutput(const CalculationResult& result) {
  return result.stop == CalculationStop::DegreeDaysOutsideTables ? " ERROR !!!\r\n" : "";
}

}  // namespace varmikon
