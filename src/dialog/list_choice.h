#pragma once
// A record picked by its number from a reference list, as the region and room stages do:
// the list read afresh and shown, the number asked until it has a record, the choice
// echoed, and all of it again until the student accepts the choice.

#include <cstdint>
#include <functional>

#include "screen/console.h"

namespace varmikon {

struct ListChoice {
  std::function<void()> present;   // reads the file and shows the list with its pause
  std::function<void()> showList;  // the list as it stands, without reading or pausing
  const LineFormat& prompt;
  int count;                                // the records are 1 to count
  std::function<void(std::int32_t)> echo;   // the choice, on a cleared screen
};

// Returns the accepted number. A refused number draws the stage's screen again from its
// start, the refusal under the prompt, so the list never scrolls away; the next line
// typed is the number asked again.
std::int32_t chooseFromList(Console& console, const ListChoice& choice);

}  // namespace varmikon
