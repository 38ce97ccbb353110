/*
 * Hands out the scripted keys front to back, then EndOfInput on each further call.
 */
#include "terminal/testing/scripted_page.h"

namespace varmikon {

PageKey ScriptedPage::nextKey() {
  if (keys_.empty()) return {PageKey::Kind::EndOfInput, ""};
  PageKey key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace varmikon
