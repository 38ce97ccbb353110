#pragma once
// The table of inner-surface temperatures, saturation pressures and humidities by thickness.

#include <cstdint>

#include "files/report_file.h"
#include "refdata/room.h"
#include "notation/line_format.h"

namespace varmikon {

// The lines of the table in the report.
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
  11X, "├──────────┼───────────┼───────────────────────┼─────────┤")");

inline const LineFormat kSurfaceRow(
    R"(11X, "│", 2X, F5.2, 3X, "│", 5X, I2, 4X, "│", 9X, F5.0, 9X, "│", 4X, F3.0, 2X, "│")");

inline const LineFormat kSurfaceBottom(
    R"(11X, "└──────────┴───────────┴───────────────────────┴─────────┘")");

// The figures of one row of the table.
struct SurfaceRow {
  std::int32_t ITPOV = 0;  // surface temperature cut to whole degrees, °C
  float E = 0;             // saturation vapour pressure at ITPOV, Pa
  float FVP = 0;           // relative humidity the room air would have at the surface, %
};

SurfaceRow surfaceRowFor(float TPOV, const Room& room);

// The ten heading lines, written before the search starts.
void writeSurfaceHeading(ReportFile& report);

// One row for a thickness AD whose surface temperature TPOV is not below 0 °C.
void writeSurfaceRow(ReportFile& report, float AD, float TPOV, const Room& room);

// The bottom line, right after the last row.
void writeSurfaceBottom(ReportFile& report);

}  // namespace varmikon
