#pragma once
// The student picks the room; the report gets the building type and the room table.

#include "files/data_files.h"
#include "files/report_file.h"
#include "model/design_case.h"
#include "refdata/room.h"
#include "screen/console.h"

namespace varmikon {

void selectRoom(DesignCase& designCase, RoomTable& rooms, Console& console, ReportFile& report,
                DataFiles& files);

}  // namespace varmikon
