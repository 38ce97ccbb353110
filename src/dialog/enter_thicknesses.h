#pragma once
// The thickness of every layer but the insulation layer.

#include "screen/console.h"
#include "model/design_case.h"

namespace varmikon {

void enterThicknesses(DesignCase& designCase, Console& console);

}  // namespace varmikon
