#pragma once
// Converts between the program's code page 866 and the character encoding of the user's
// terminal (the locale's; a C or POSIX locale counts as UTF-8).

#include <string>
#include <string_view>

namespace varmikon {

class TerminalCodec {
 public:
  // The encoding of the current LC_CTYPE locale.
  TerminalCodec();
  explicit TerminalCodec(std::string codeset);

  // Text for the terminal; control characters show as blanks.
  std::string toTerminal(std::string_view cp866) const;
  // Plain text (messages): like toTerminal but keeps line ends.
  std::string messageToTerminal(std::string_view cp866) const;
  // Typed text to code page 866: a character without a code page 866 form, a malformed
  // sequence or a control character other than tab becomes '?'.
  std::string fromTerminal(std::string_view bytes) const;

  bool isUtf8() const { return utf8_; }
  const std::string& codeset() const { return codeset_; }

 private:
  std::string utf8ToTerminal(const std::string& utf8) const;

  std::string codeset_;
  bool utf8_ = true;
};

}  // namespace varmikon
