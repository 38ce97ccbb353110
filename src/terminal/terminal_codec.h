#pragma once
// Converts between the program's code page 866 and the character encoding of the user's
// terminal (the locale's; a C or POSIX locale counts as UTF-8).

#include <memory>
#include <string>
#include <string_view>

namespace varmikon {

// Copies share the converters, opened once for the run.
class TerminalCodec {
 public:
  // The encoding of the current LC_CTYPE locale.
  TerminalCodec();
  // An encoding that cannot be converted to and from leaves the codec on UTF-8, with a
  // note saying so.
  explicit TerminalCodec(const std::string& codeset);

  // Text for the terminal; control characters show as blanks.
  std::string toTerminal(std::string_view cp866) const;
  // Plain text (messages): like toTerminal but keeps line ends.
  std::string messageToTerminal(std::string_view cp866) const;
  // Typed text to code page 866: a character without a code page 866 form, a malformed
  // sequence or a control character other than tab becomes '?'.
  std::string fromTerminal(std::string_view bytes) const;

  bool isUtf8() const { return converters_ == nullptr; }
  // The UTF-8 form of a code page 866 character (a control character as itself).
  static std::string_view utf8Of(unsigned char cp866);
  // Control characters, which a terminal would act on.
  static bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
  // Why the codec speaks UTF-8 instead of the encoding asked for; empty if it does not.
  const std::string& fallbackNote() const { return fallbackNote_; }

 private:
  class Converters;

  std::string utf8ToTerminal(std::string&& utf8) const;

  std::shared_ptr<const Converters> converters_;  // none for a UTF-8 terminal
  std::string fallbackNote_;
};

}  // namespace varmikon
