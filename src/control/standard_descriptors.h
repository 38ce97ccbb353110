#pragma once
// Descriptors 0, 1 and 2 as the program expects them at start.

namespace varmikon {

// Opens each of standard input, output and error that was closed at the start on the null
// device, before anything else is opened: otherwise the report would take such a number
// and receive the screens or the error lines.
void openClosedStandardDescriptors();

}  // namespace varmikon
