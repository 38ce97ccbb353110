#pragma once
// A reference file of one record a line after its heading lines, as BASE1 and BASE2 are.

#include <functional>
#include <string>

#include "files/data_files.h"

namespace varmikon {

// Reads the file afresh, skips its heading lines and reads records 1 to count with
// readRecord, one line each.
void readRecordFile(DataFiles& files, const std::string& name, int headingLines, int count,
                    const std::function<void(DataFile& file, int number)>& readRecord);

}  // namespace varmikon
