#include "report/layer_result_table.h"

#include "notation/bound_format.h"
#include "refdata/material_captions.h"

namespace varmikon {
namespace {

// The table's lines bound to the types of their values once, at their first use.
struct LayerTableLines {
  LineSchema<> head{kLayerTableHead};
  LineSchema<std::string> caption{kLayerTableCaption};
  LineSchema<std::int32_t, std::string, float> row{kLayerTableRow};
  LineSchema<> bottom{kLayerTableBottom};
};

const LayerTableLines& layerTableLines() {
  static const LayerTableLines lines;
  return lines;
}

}  // namespace

std::array<FieldValue, 3> layerRowValues(const DesignCase& designCase,
                                         const MaterialTable& materials, std::int32_t k, float AD) {
  const Layer& layer = designCase.layer(k);
  const float thickness = k == designCase.insulationLayer ? AD : layer.thickness;
  return {k, materials.at(layer.materialNo).name, thickness};
}

void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD) {
  const LayerTableLines& lines = layerTableLines();
  report.writeLines(lines.head.lines());
  for (std::int32_t k = 1; k <= designCase.layerCount; ++k) {
    const Layer& layer = designCase.layer(k);
    if (const int group = reportCaptionGroup(layer.materialNo); group != 0) {
      report.writeLines(lines.caption.lines(materials.caption(group)));
    }
    const float thickness = k == designCase.insulationLayer ? AD : layer.thickness;
    report.writeLines(lines.row.lines(k, materials.at(layer.materialNo).name, thickness));
  }
  report.writeLines(lines.bottom.lines());
}

}  // namespace varmikon
