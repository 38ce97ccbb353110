#include "dialog/report_template.h"

#include <stdexcept>

#include "report/input_sections.h"

namespace varmikon {

ReportTemplate::ReportTemplate(DataFiles& files, const std::string& name, size_t width)
    : files_(files),
      name_(name),
      file_(files.openHandle(name)),
      width_(width),
      format_(templateLineFormat(width)) {}

ReportTemplate::~ReportTemplate() {
  if (const auto file = file_.lock()) files_.close(*file);
}

void ReportTemplate::copyLines(ReportFile& report, int count) {
  const auto file = file_.lock();
  if (!file) throw std::logic_error("the template " + name_ + " was closed by another data file");
  for (int line = 0; line < count; ++line) report.writeLines(format_, {file->readTextLine(width_)});
}

}  // namespace varmikon
