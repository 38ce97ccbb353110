/*
 * Opens the template once and keeps it open, so each copyLines call carries on at the line after
 * the last one copied.
 */
#include "dialog/report_template.h"

#include "report/input_sections.h"

namespace varmikon {

ReportTemplate::ReportTemplate(DataFiles& files, const std::string& name, size_t width)
    : file_(files.open(name)), width_(width), format_(templateLineFormat(width)) {}

void ReportTemplate::copyLines(ReportFile& report, int count) {
  for (int line = 0; line < count; ++line) {
    report.writeLines(format_.lines(file_.readTextLine(width_)));
  }
}

}  // namespace varmikon
