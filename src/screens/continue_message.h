#pragma once
// The message of the pauses that close the introduction and notice screens and the region
// and room lists.

#include <string>

#include "codepage/cp866.h"

namespace varmikon {

// 57 characters: 18 blanks in front and one behind.
inline const std::string& continueWorkMessage() {
  static const std::string message =
      cp("                  ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\" ");
  return message;
}

}  // namespace varmikon
