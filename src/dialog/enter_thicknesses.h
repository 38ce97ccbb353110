#pragma once
// The thickness of every layer but the insulation layer.

#include "console/console.h"
#include "control/design_case.h"

namespace varmikon {

void enterThicknesses(DesignCase& designCase, Console& console);

}  // namespace varmikon
