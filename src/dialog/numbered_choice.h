#pragma once
// A number the student picks from a numbered list or range: 1 to the highest number that
// has a meaning. Any other number is refused with one message and asked again.

#include <cstdint>
#include <functional>
#include <string>

#include "screen/console.h"

namespace varmikon {

// The refusal line naming the valid numbers 1 to highest (highest is 1 to 99).
std::string noSuchNumberLine(int highest);

// Why a number within the range is refused anyway, as its refusal line; empty accepts it.
using NumberRefusal = std::function<std::string(std::int32_t)>;

// Reads a whole number from 1 to highest and returns it. The prompt has already been
// shown; each refused number is answered by the question's askAgain with the refusal line.
// Every read starts from `previous`, the value the answer had before, which a lone comma
// or slash keeps.
std::int32_t readNumberUpTo(Console& console, int highest, std::int32_t previous,
                            const Question& question, const NumberRefusal& refusalOf = {});

}  // namespace varmikon
