#include "calc/layer_result_table.h"

#include "refdata/material_captions.h"

namespace varmikon {
namespace {

// "N" is Latin.
const LineFormat kHead(R"(
  11X, "┌──────┬─────────────────────────────────────┬───────────┐", /,
  11X, "│N СЛОЯ│  НАИМЕНОВАНИЕ МАТЕРИАЛА             │ТОЛЩИНА,[м]│", /,
  11X, "├──────┴─────────────────────────────────────┼───────────┤")");

const LineFormat kCaption("10X, A80");

// A tenth layer does not fit its I1 field and shows as "*".
const LineFormat kRow(R"(11X, "│", 2X, I1, 2X, A37, 2X, "│", 3X, F5.2, 3X, "│")");

const LineFormat kBottom(R"(11X, "└────────────────────────────────────────────┴───────────┘", /)");

}  // namespace

void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD) {
  report.writeLines(kHead);
  for (std::int32_t k = 1; k <= designCase.layerCount; ++k) {
    const Layer& layer = designCase.layer(k);
    if (const int group = reportCaptionGroup(layer.materialNo); group != 0) {
      report.writeLines(kCaption, {materials.caption(group)});
    }
    const float thickness = k == designCase.insulationLayer ? AD : layer.thickness;
    report.writeLines(kRow, {k, materials.at(layer.materialNo).name, thickness});
  }
  report.writeLines(kBottom);
}

}  // namespace varmikon
