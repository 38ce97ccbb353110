#pragma once
// The question a stage's prompt asks: named by the prompt's words and, after a refused
// answer, put again as the refusal line and the prompt below it.

#include <initializer_list>
#include <string>

#include "screen/console.h"

namespace varmikon {

// The prompt is not written here: the stage has written it, often with lines before it.
Question promptQuestion(Console& console, const LineFormat& prompt,
                        std::initializer_list<FieldValue> values = {});

// A refusal as the one formatted line it is.
std::string refusalLine(const LineFormat& refusal, std::initializer_list<FieldValue> values = {});

}  // namespace varmikon
