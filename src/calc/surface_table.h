#pragma once
// The table of inner-surface temperatures, saturation pressures and humidities by thickness.

#include <cstdint>

#include "files/report_file.h"
#include "refdata/room.h"

namespace varmikon {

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
