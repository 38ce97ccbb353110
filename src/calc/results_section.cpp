#include "calc/results_section.h"

namespace varmikon {
namespace {

// The banner text ends with one blank.
const LineFormat kBanner(
    R"(/, /, 10X, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄  РЕЗУЛЬТАТЫ РАСЧЕТА  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ", /, /)");

// "I" and "R" are Latin.
const LineFormat kSanitaryHeading(R"(
  11X, "I. R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ", /,
  11X, "   ПО САНИТАРНО-ГИГИЕНИЧЕСКИМ ТРЕБОВАНИЯМ", /,
  11X, "-----------------------------------------", /)");

// "RTR", "RK", "R", "TN" and the "C" of " C" are Latin.
const LineFormat kSanitaryResults(R"(
  11X, "ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =", F7.3, "(м.кв С)/Вт", /,
  11X, "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =", F7.3, "(м.кв С)/Вт", /,
  11X, "РАСЧЕТНАЯ ТЕМПЕРАТУРА НАРУЖНОГО ВОЗДУХА  TN =", F5.1, " C")");

const LineFormat kEconomicHeading(R"(/, /,
  10X, "II.R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ", /,
  10X, "   -----------------------------------------------------", /, /)");

const LineFormat kHeatingPeriod(R"(
  11X, "ПРОДОЛЖИТЕЛЬНОСТЬ ОТОПИТЕЛЬНОГО ПЕРИОДА ZOT=", I4, 1X, "[сут]", /,
  11X, "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT=", F5.1, "[гр.С]")");

const LineFormat kDegreeDays(R"(11X, "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=", I5)");

// The "R" of "Rэк" is Latin, "эк" Cyrillic.
const LineFormat kEconomicResistance(R"f(
  11X, "ПРИВЕДЕННОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ КОНСТРУКЦИИ", /,
  11X, "(ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ)", /,
  11X, "Rэк =", F7.3, " [(м.кв С)/Вт]", /)f");

const LineFormat kRecommendedThickness(
    R"(11X, "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=", F5.2, " [м]")");

}  // namespace

void writeResultsBanner(ReportFile& report) { report.writeLines(kBanner); }

void writeSanitaryHeading(ReportFile& report) { report.writeLines(kSanitaryHeading); }

void writeSanitaryResults(ReportFile& report, const SanitaryResult& sanitary) {
  report.writeLines(kSanitaryResults, {sanitary.RTR, sanitary.RK, sanitary.TN});
}

void writeEconomicHeading(ReportFile& report, const Region& region) {
  report.writeLines(kEconomicHeading);
  report.writeLines(kHeatingPeriod, {region.heatingPeriodDays, region.heatingPeriodTemp});
}

void writeDegreeDays(ReportFile& report, std::int32_t GSOT) {
  report.writeLines(kDegreeDays, {GSOT});
}

void writeEconomicResistance(ReportFile& report, float REK) {
  report.writeLines(kEconomicResistance, {REK});
}

void writeRecommendedThickness(ReportFile& report, float ADU) {
  report.writeLines(kRecommendedThickness, {ADU});
}

}  // namespace varmikon
