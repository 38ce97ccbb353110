#pragma once
// A template file that frames a table of the report: the region, room and materials tables
// take their heading and closing lines from BASE10, BASE20 and BASE30.

#include <string>

#include "files/data_files.h"
#include "files/report_file.h"
#include "notation/bound_format.h"

namespace varmikon {

class ReportTemplate {
 public:
  // Reads the template afresh; its lines count up to `width` characters.
  ReportTemplate(DataFiles& files, const std::string& name, size_t width);

  // Copies the next lines of the template into the report, each behind ten blanks, cut or
  // padded to the width. The template reads on from where the last copy stopped, whatever
  // other files were read meanwhile.
  void copyLines(ReportFile& report, int count = 1);

 private:
  DataFile file_;
  size_t width_;
  LineSchema<std::string> format_;  // ten blanks and the line at the width
};

}  // namespace varmikon
