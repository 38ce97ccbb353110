#include "refdata/record_file.h"

namespace varmikon {

void readRecordFile(DataFiles& files, const std::string& name, int headingLines, int count,
                    const std::function<void(DataFile& file, int number)>& readRecord) {
  DataFile file = files.open(name);
  for (int i = 0; i < headingLines; ++i) file.readLine();
  for (int number = 1; number <= count; ++number) readRecord(file, number);
}

}  // namespace varmikon
