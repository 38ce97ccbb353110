#pragma once
// A reference file of one record a line after its heading lines, as BASE1 and BASE2 are.

#include <string>

#include "files/data_files.h"

namespace varmikon {

// Reads the file afresh, skips its heading lines and reads the table's records 1 to
// Table::kCount with readRecord, one line each (bytes unchanged since the last read give
// the table read from them then).
template <typename Table, typename Record>
void readRecordFile(DataFiles& files, const std::string& name, int headingLines, Table& table,
                    void (*readRecord)(DataFile& file, Record& record)) {
  files.readParsed<Table>(name, table, [&](DataFile& file, Table& records) {
    for (int i = 0; i < headingLines; ++i) file.readLine();
    for (int number = 1; number <= Table::kCount; ++number) readRecord(file, records.at(number));
  });
}

}  // namespace varmikon
