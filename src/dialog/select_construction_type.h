#pragma once
// The student picks the kind of element; its name and DT go into the report.

#include "screen/console.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include <string>

#include "norms/temperature_difference.h"
#include "notation/line_format.h"

namespace varmikon {

// The report spells КОHСТРУКЦИИ with a Latin H, as the printed forms always have.
inline const LineFormat kElementReportLine(R"(/, 12X, "ТИП КОHСТРУКЦИИ - ", A50)");

inline const LineFormat kDtReportLine(
    R"(12X, "НОРМАТИВНЫЙ ТЕМПЕРАТУРНЫЙ ПЕРЕПАД DT = ", F3.1, " C")");

inline constexpr int kTypeCount = kConstructionTypes;

// The element's name for the report, blank-padded to 50 characters, for type 1 to 3.
std::string elementNameOf(int type);

void selectConstructionType(DesignCase& designCase, Console& console, ReportFile& report);

}  // namespace varmikon
