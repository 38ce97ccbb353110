/*
 * Runs termPlacesCursor over a table of TERM values, null and empty included, without needing a
 * real terminal.
 */
#include "terminal/terminal_kind.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

TEST(TerminalKind, OnlyTerminalsThatPlaceTheCursorGetTheFullScreen) {
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false},      {"dumb", false}, {"unknown", false},
      {"xterm", true},  {"screen", true}, {"linux", true}, {"xterm-256color", true},
  };
  for (const auto& [term, placesCursor] : cases) {
    // A null term cannot be streamed as text, so the failure message substitutes "(unset)".
    EXPECT_EQ(termPlacesCursor(term), placesCursor) << (term ? term : "(unset)");
  }
}

}  // namespace
}  // namespace varmikon
