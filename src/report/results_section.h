#pragma once
// The results section of the report: its line formats and the writer that prints a
// calculation's result through them.

#include <cstdint>

#include "files/report_file.h"
#include "model/calculation_result.h"
#include "model/design_case.h"
#include "notation/line_format.h"
#include "refdata/material.h"
#include "refdata/region.h"
#include "report/recorded_report.h"

namespace varmikon {

// The banner text ends with one blank.
inline const LineFormat kResultsBanner(
    R"(/, /, 10X, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄  РЕЗУЛЬТАТЫ РАСЧЕТА  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ", /, /)"_format);

// "I" and "R" are Latin.
inline const LineFormat kSanitaryHeading(R"(
  11X, "I. R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ", /,
  11X, "   ПО САНИТАРНО-ГИГИЕНИЧЕСКИМ ТРЕБОВАНИЯМ", /,
  11X, "-----------------------------------------", /)"_format);

// The table of inner-surface temperatures, saturation pressures and humidities by thickness.
inline const LineFormat kSurfaceHeading(R"(
  11X, "ТЕМПЕРАТУРА НА ВНУТРЕННЕЙ ПОВЕРХНОСТИ КОНСТРУКЦИИ",
    1X, "В ЗАВИСИМОСТИ ОТ ТОЛЩИНЫ УТЕПЛИТЕЛЯ", /,
  11X, "ПРЕДЕЛЬНО ДОПУСТИМОЕ ЗНАЧЕНИЕ УПРУГОСТИ ВОДЯНОГО ПАРА", 1X, "НА ВНУТРЕННЕЙ ПОВЕРХНОСТИ", /,
  11X, "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ ВОЗДУХА ВБЛИЗИ ПОВЕРХНОСТИ", /,
  11X, "┌──────────┬───────────┬───────────────────────┬─────────┐", /,
  11X, "│ТОЛЩИНА   │ТЕМПЕРАТУРА│ПРЕДЕЛЬНО    ДОПУСТИМАЯ│ОТНОСИТ. │", /,
  11X, "│УТЕПЛИТЕЛЯ│ПОВЕРХНОСТИ│УПРУГОСТЬ ВОДЯНОГО ПАРА│ВЛАЖНОСТЬ│", /,
  11X, "│ AD, [м]  │  tв,гр.С  │     E=f(tв), Па       │ВБЛИЗИ   │", /,
  11X, "│          │           │                       │ПОВ-ТИ,  │", /,
  11X, "│          │           │                       │fв.п,%   │", /,
  11X, "├──────────┼───────────┼───────────────────────┼─────────┤")"_format);

inline const LineFormat kSurfaceRow(
    R"(11X, "│", 2X, F5.2, 3X, "│", 5X, I2, 4X, "│", 9X, F5.0, 9X, "│", 4X, F3.0, 2X, "│")"_format);

inline const LineFormat kSurfaceBottom(
    R"(11X, "└──────────┴───────────┴───────────────────────┴─────────┘")"_format);

// "RTR", "RK", "R", "TN" and the "C" of " C" are Latin.
inline const LineFormat kSanitaryResults(R"(
  11X, "ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =", F7.3, "(м.кв С)/Вт", /,
  11X, "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =", F7.3, "(м.кв С)/Вт", /,
  11X, "РАСЧЕТНАЯ ТЕМПЕРАТУРА НАРУЖНОГО ВОЗДУХА  TN =", F5.1, " C")"_format);

inline const LineFormat kEconomicHeading(R"(/, /,
  10X, "II.R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ", /,
  10X, "   -----------------------------------------------------", /, /)"_format);

inline const LineFormat kHeatingPeriod(R"(
  11X, "ПРОДОЛЖИТЕЛЬНОСТЬ ОТОПИТЕЛЬНОГО ПЕРИОДА ZOT=", I4, 1X, "[сут]", /,
  11X, "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT=", F5.1, "[гр.С]")"_format);

inline const LineFormat kDegreeDays(
    R"(11X, "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=", I5)"_format);

// The "R" of "Rэк" is Latin, "эк" Cyrillic.
inline const LineFormat kEconomicResistance(R"f(
  11X, "ПРИВЕДЕННОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ КОНСТРУКЦИИ", /,
  11X, "(ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ)", /,
  11X, "Rэк =", F7.3, " [(м.кв С)/Вт]", /)f"_format);

inline const LineFormat kRecommendedThickness(
    R"(11X, "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=", F5.2, " [м]")"_format);

// The results printed field by field, as writeResultsSection prints them, without the
// lines around them; nothing for a calculation that did not compute its layers.
PrintedResults printResults(const DesignCase& designCase, const MaterialTable& materials,
                            const CalculationResult& result);

// The same without the rows of the surface table, the most of the printing, which
// printSurfaceRows adds: a search that needs only some results looks at these first.
PrintedResults printResultsButSurfaceRows(const DesignCase& designCase,
                                          const MaterialTable& materials,
                                          const CalculationResult& result);
void printSurfaceRows(const CalculationResult& result, PrintedResults& fields);

// The ten heading lines of the surface table, one row and its bottom line.
void writeSurfaceHeading(ReportFile& report);
void writeSurfaceRow(ReportFile& report, const SurfaceRow& row);
void writeSurfaceBottom(ReportFile& report);

// The results section of a calculation that computed its layers: the banner, section I
// with the surface table, the layer table and RTR, RK and TN, then section II up to GSOT,
// and Rэк and ADU unless the degree-days stopped it there.
void writeResultsSection(ReportFile& report, const DesignCase& designCase,
                         const MaterialTable& materials, const CalculationResult& result);

}  // namespace varmikon
