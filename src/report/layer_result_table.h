#pragma once
// The report's table of the layers with the thickness each has after the search.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "notation/line_format.h"

namespace varmikon {

// "N" is Latin.
inline const LineFormat kLayerTableHead(R"(
  11X, "┌──────┬─────────────────────────────────────┬───────────┐", /,
  11X, "│N СЛОЯ│  НАИМЕНОВАНИЕ МАТЕРИАЛА             │ТОЛЩИНА,[м]│", /,
  11X, "├──────┴─────────────────────────────────────┼───────────┤")"_format);

inline const LineFormat kLayerTableCaption("10X, A80"_format);

// A tenth layer does not fit its I1 field and shows as "*".
inline const LineFormat kLayerTableRow(
    R"(11X, "│", 2X, I1, 2X, A37, 2X, "│", 3X, F5.2, 3X, "│")"_format);

inline const LineFormat kLayerTableBottom(
    R"(11X, "└────────────────────────────────────────────┴───────────┘", /)"_format);

// Layer k's row, and its value fields as the report prints them; the insulation layer's
// row shows AD.
std::vector<std::string> layerRowLines(const DesignCase& designCase, const MaterialTable& materials,
                                       std::int32_t k, float AD);
std::vector<std::string> layerRowFields(const DesignCase& designCase,
                                        const MaterialTable& materials, std::int32_t k, float AD);

// Head, one row per layer with its caption where it has one, bottom and one empty line. The
// insulation layer's row shows AD, the thickness the search found.
void writeLayerResultTable(ReportFile& report, const DesignCase& designCase,
                           const MaterialTable& materials, float AD);

}  // namespace varmikon
