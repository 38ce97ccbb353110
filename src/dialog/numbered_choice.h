#pragma once
// A number the student picks from a numbered list or range: 1 to the highest number that
// has a meaning. Any other number is refused with one message and asked again.

#include <cstdint>
#include <functional>

#include "screen/console.h"

namespace varmikon {

// The refusal line naming the valid numbers 1 to highest (highest is 1 to 99).
void showNoSuchNumber(Console& console, int highest);

// Reads a whole number from 1 to highest and returns it. The prompt has already been
// shown; after each refused number the refusal line is written and askAgain shows the
// prompt again. Every read starts from `previous`, the value the answer had before, which
// a lone comma or slash keeps.
std::int32_t readNumberUpTo(Console& console, int highest, std::int32_t previous,
                            const std::function<void()>& askAgain);

}  // namespace varmikon
