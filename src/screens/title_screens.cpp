#include "screens/title_screens.h"

namespace varmikon {

// Not built yet: the run goes straight on.
void showTitleScreens(Console&, ReportFile&) {}

}  // namespace varmikon
