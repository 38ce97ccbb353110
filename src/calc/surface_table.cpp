#include "calc/surface_table.h"

#include <cmath>
#include <limits>

#include "calc/saturation_table.h"

namespace varmikon {
namespace {

const LineFormat kHeading(R"(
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

const LineFormat kRow(
    R"(11X, "│", 2X, F5.2, 3X, "│", 5X, I2, 4X, "│", 9X, F5.0, 9X, "│", 4X, F3.0, 2X, "│")");

const LineFormat kBottom(R"(11X, "└──────────┴───────────┴───────────────────────┴─────────┘")");

// Cut toward zero: 17.9 gives 17. A construction of almost no resistance (a negative
// thickness typed for a layer) can give a surface temperature beyond the whole numbers, or
// none at all; it is held at the largest whole number, or 0.
std::int32_t wholeDegrees(float TPOV) {
  if (std::isnan(TPOV)) return 0;
  if (TPOV >= 2147483520.0f) return std::numeric_limits<std::int32_t>::max();
  if (TPOV <= -2147483520.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(TPOV);
}

}  // namespace

SurfaceRow surfaceRowFor(float TPOV, const Room& room) {
  SurfaceRow row;
  row.ITPOV = wholeDegrees(TPOV);
  row.E = saturationPressure(row.ITPOV);
  // The room's vapour pressure over the saturation pressure at the surface; E is never 0.
  row.FVP = static_cast<float>(100.0 * double(room.vapourPressure) / double(row.E));
  return row;
}

void writeSurfaceHeading(ReportFile& report) { report.writeLines(kHeading); }

void writeSurfaceRow(ReportFile& report, float AD, float TPOV, const Room& room) {
  const SurfaceRow row = surfaceRowFor(TPOV, room);
  report.writeLines(kRow, {AD, row.ITPOV, row.E, row.FVP});
}

void writeSurfaceBottom(ReportFile& report) { report.writeLines(kBottom); }

}  // namespace varmikon
