#pragma once
// What the teacher's line says of a handed-in file that is not read (code page 866).

#include <string>

#include "check/handed_in_file.h"

namespace varmikon {

std::string refusalNote(Refusal refusal);

}  // namespace varmikon
