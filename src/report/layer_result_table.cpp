/*
 * Prints the table of layers that closes the thickness search: head, rows with their group
 * captions, bottom. Each row looks up its material through the layer's material number and takes
 * the thickness from the design case, except that the insulation layer shows the AD passed in. The
 * row lines and the row fields draw on the same two helpers, so both show the same values.
 */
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

namespace {

// The thickness the row of layer k prints: the search's AD for the insulation layer.
float printedThickness(const DesignCase& designCase, std::int32_t k, float AD) {
  // The design case keeps its own thickness. With insulation layer 3 and AD 0.06, rows 1 and 2
  // print their stored values and row 3 prints 0.06.
  return k == designCase.insulationLayer ? AD : designCase.layer(k).thickness;
}

// Returns a reference, so the material table must outlive its use.
const std::string& materialName(const DesignCase& designCase, const MaterialTable& materials,
                                std::int32_t k) {
  return materials.at(designCase.layer(k).materialNo).name;
}

}  // namespace

std::vector<std::string> layerRowLines(const DesignCase& designCase, const MaterialTable& materials,
                                       std::int32_t k, float AD) {
  return layerTableLines().row.lines(k, materialName(designCase, materials, k),
                                     printedThickness(designCase, k, AD));
}

std::vector<std::string> layerRowFields(const DesignCase& designCase,
                                        const MaterialTable& materials, std::int32_t k, float AD) {
  return layerTableLines().row.printedFields(k, materialName(designCase, materials, k),
                                             printedThickness(designCase, k, AD));
}

void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD) {
  const LayerTableLines& lines = layerTableLines();
  report.writeLines(lines.head.lines());
  // Layers count from 1 and the last one is included; with a layerCount of 0 only the head and the
  // bottom are written.
  for (std::int32_t k = 1; k <= designCase.layerCount; ++k) {
    const Layer& layer = designCase.layer(k);
    // Group 0 means no caption. The group is not compared with that of the layer before, so two
    // neighbouring layers of one group each get the caption.
    if (const int group = reportCaptionGroup(layer.materialNo); group != 0) {
      report.writeLines(lines.caption.lines(materials.caption(group)));
    }
    report.writeLines(layerRowLines(designCase, materials, k, AD));
  }
  // The slash that ends this format gives the empty line after the table.
  report.writeLines(lines.bottom.lines());
}

}  // namespace varmikon
