#pragma once
// Degree-days, the economically expedient resistance and the recommended thickness.

#include <cstdint>

#include "files/report_file.h"
#include "model/design_case.h"
#include "model/economic_result.h"
#include "model/sanitary_result.h"

namespace varmikon {

// (tв − TOT) × ZOT formed in double from the stored values, then cut toward zero.
std::int32_t degreeDays(const DesignCase& designCase);

// AD raised by the resistance still missing up to Rэк, in insulation of conductivity LAMUT.
float recommendedThickness(const SanitaryResult& sanitary, float REK);

// Writes the economic section of the report as it computes. Degree-days outside the
// tables (2000 to 12999) end the run after the GSOT line with " ERROR !!!".
EconomicResult computeEconomic(const DesignCase& designCase, const SanitaryResult& sanitary,
                               ReportFile& report);

}  // namespace varmikon
