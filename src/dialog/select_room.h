#pragma once
// The student picks the room; the report gets the building type and the room table.

#include "console/console.h"
#include "console/data_files.h"
#include "console/report_file.h"
#include "control/design_case.h"
#include "refdata/room.h"

namespace varmikon {

void selectRoom(DesignCase& designCase, RoomTable& rooms, Console& console, ReportFile& report,
                DataFiles& files);

}  // namespace varmikon
