#include "dialog/enter_thicknesses.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void enterThicknesses(DesignCase&, Console&) {}

}  // namespace varmikon
