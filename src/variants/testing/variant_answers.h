#pragma once
// The answer file a student writes for a variant, as examples/ lays them out.

#include <string>

#include "variants/variant.h"

namespace varmikon {

// UTF-8 lines: the pauses, the student line and the title, then the variant's answers with
// every change box accepted.
std::string answersFor(const Variant& variant, const std::string& student,
                       const std::string& title);

}  // namespace varmikon
