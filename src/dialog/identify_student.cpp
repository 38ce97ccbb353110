#include "dialog/identify_student.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void identifyStudent(DesignCase&, Console&, ReportFile&) {}

}  // namespace varmikon
