#pragma once
// The fixed lines of the results section of the report, each group one writeLines.

#include <cstdint>

#include "model/sanitary_result.h"
#include "files/report_file.h"
#include "refdata/region.h"
#include "notation/line_format.h"

namespace varmikon {

// The banner text ends with one blank.
inline const LineFormat kResultsBanner(
    R"(/, /, 10X, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄  РЕЗУЛЬТАТЫ РАСЧЕТА  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ", /, /)");

// "I" and "R" are Latin.
inline const LineFormat kSanitaryHeading(R"(
  11X, "I. R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ", /,
  11X, "   ПО САНИТАРНО-ГИГИЕНИЧЕСКИМ ТРЕБОВАНИЯМ", /,
  11X, "-----------------------------------------", /)");

// "RTR", "RK", "R", "TN" and the "C" of " C" are Latin.
inline const LineFormat kSanitaryResults(R"(
  11X, "ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =", F7.3, "(м.кв С)/Вт", /,
  11X, "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =", F7.3, "(м.кв С)/Вт", /,
  11X, "РАСЧЕТНАЯ ТЕМПЕРАТУРА НАРУЖНОГО ВОЗДУХА  TN =", F5.1, " C")");

inline const LineFormat kEconomicHeading(R"(/, /,
  10X, "II.R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ", /,
  10X, "   -----------------------------------------------------", /, /)");

inline const LineFormat kHeatingPeriod(R"(
  11X, "ПРОДОЛЖИТЕЛЬНОСТЬ ОТОПИТЕЛЬНОГО ПЕРИОДА ZOT=", I4, 1X, "[сут]", /,
  11X, "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT=", F5.1, "[гр.С]")");

inline const LineFormat kDegreeDays(R"(11X, "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=", I5)");

// The "R" of "Rэк" is Latin, "эк" Cyrillic.
inline const LineFormat kEconomicResistance(R"f(
  11X, "ПРИВЕДЕННОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ КОНСТРУКЦИИ", /,
  11X, "(ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ)", /,
  11X, "Rэк =", F7.3, " [(м.кв С)/Вт]", /)f");

inline const LineFormat kRecommendedThickness(
    R"(11X, "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=", F5.2, " [м]")");

// The banner and the heading of section I, before the surface table.
void writeResultsBanner(ReportFile& report);
void writeSanitaryHeading(ReportFile& report);

// RTR, RK and TN, after the layer table.
void writeSanitaryResults(ReportFile& report, const SanitaryResult& sanitary);

// The heading of section II and the heating period of the region.
void writeEconomicHeading(ReportFile& report, const Region& region);
void writeDegreeDays(ReportFile& report, std::int32_t GSOT);
void writeEconomicResistance(ReportFile& report, float REK);

// The last line of the report.
void writeRecommendedThickness(ReportFile& report, float ADU);

}  // namespace varmikon
