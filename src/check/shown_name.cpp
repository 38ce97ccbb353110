#include "check/shown_name.h"

#include <algorithm>

namespace varmikon {

bool showsAsItIs(const TerminalCodec& codec, std::string_view name) {
  const bool control = std::any_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  // A byte that is no character, or a character code page 866 lacks, comes back as '?'.
  return !control && codec.messageToTerminal(codec.fromTerminal(name)) == name;
}

}  // namespace varmikon
