/*
 * The full screen is offered only if both descriptors are terminals and TERM passes; the null
 * check must precede building the string_view.
 */
#include "terminal/terminal_kind.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace varmikon {

bool termPlacesCursor(const char* term) {
  if (term == nullptr) return false;
  const std::string_view name(term);
  return !name.empty() && name != "dumb" && name != "unknown";
}

bool fullScreenPossible(int input, int output) {
  return isatty(input) && isatty(output) && termPlacesCursor(std::getenv("TERM"));
}

}  // namespace varmikon
