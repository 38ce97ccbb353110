#pragma once
// The layers, the insulation layer and each layer's material; the materials section.

#include "screen/console.h"
#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "notation/line_format.h"

namespace varmikon {

// The lines of the materials section of the report.
inline const LineFormat kZoneReportLine(R"(/, 12X, "ЗОНА ВЛАЖНОСТИ - ", I1, " - ", A15)");

inline const LineFormat kRegimeReportLine(
    R"(12X, "ВЛАЖНОСТНЫЙ РЕЖИМ ПОМЕЩЕНИЯ - ", I1, " - ", A15)");

inline const LineFormat kConditionsReportLine(R"(12X, "УСЛОВИЯ ЭКСПЛУАТАЦИИ - ", A2)");

// A line of BASE30, or a group caption, behind ten blanks.
inline const LineFormat kMaterialsTemplateLine(R"(10X, A80)");

inline const LineFormat kMaterialReportRow(
    R"(11X, "│", 1X, I2, 1X, "│", A36, "│", 2X, F5.0, 1X, "│", 2X, F6.3, 3X,
  "│", 4X, F6.3, 4X, "│")");

// The materials table of the report: 7 lines of BASE30, the rows, one more line.
inline constexpr int kMaterialsTemplateHeadLines = 7;
inline constexpr size_t kMaterialsTemplateWidth = 80;

void selectLayers(DesignCase& designCase, MaterialTable& materials, Console& console,
                  ReportFile& report, DataFiles& files);

}  // namespace varmikon
