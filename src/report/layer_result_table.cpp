#include "report/layer_result_table.h"

#include "refdata/material_captions.h"

namespace varmikon {
void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD) {
  report.writeLines(kLayerTableHead);
  for (std::int32_t k = 1; k <= designCase.layerCount; ++k) {
    const Layer& layer = designCase.layer(k);
    if (const int group = reportCaptionGroup(layer.materialNo); group != 0) {
      report.writeLines(kLayerTableCaption, {materials.caption(group)});
    }
    const float thickness = k == designCase.insulationLayer ? AD : layer.thickness;
    report.writeLines(kLayerTableRow, {k, materials.at(layer.materialNo).name, thickness});
  }
  report.writeLines(kLayerTableBottom);
}

}  // namespace varmikon
