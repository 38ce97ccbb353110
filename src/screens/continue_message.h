#pragma once
// The pause message that closes the introduction and notice screens.

#include <string_view>

namespace varmikon {

// 57 characters: 18 blanks in front, one at the end.
inline constexpr std::string_view kContinueMessage =
    R"(                  ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ "ENTER" )";

}  // namespace varmikon
