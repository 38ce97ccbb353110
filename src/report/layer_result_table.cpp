#include "report/layer_result_table.h"

#include "refdata/material_captions.h"

namespace varmikon {

std::array<FieldValue, 3> layerRowValues(const DesignCase& designCase,
                                         const MaterialTable& materials, std::int32_t k, float AD) {
  const Layer& layer = designCase.layer(k);
  const float thickness = k == designCase.insulationLayer ? AD : layer.thickness;
  return {k, materials.at(layer.materialNo).name, thickness};
}

void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD) {
  report.writeLines(kLayerTableHead);
  for (std::int32_t k = 1; k <= designCase.layerCount; ++k) {
    const Layer& layer = designCase.layer(k);
    if (const int group = reportCaptionGroup(layer.materialNo); group != 0) {
      report.writeLines(kLayerTableCaption, {materials.caption(group)});
    }
    report.writeLines(kLayerTableRow, layerRowValues(designCase, materials, k, AD));
  }
  report.writeLines(kLayerTableBottom);
}

}  // namespace varmikon
