#pragma once
// Which back end the user's terminal can take: the full screen needs a terminal on both
// standard input and output that can place its cursor.

namespace varmikon {

// False for TERM unset or empty and for the names of terminals that cannot place the
// cursor ("dumb", "unknown"), on which escape sequences would only show as noise.
bool termPlacesCursor(const char* term);

// Both descriptors are terminals and TERM can place the cursor.
bool fullScreenPossible(int input, int output);

}  // namespace varmikon
