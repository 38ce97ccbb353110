#pragma once
// Turns the bytes a terminal sends for the keys into the keys of the line editor.

#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_codec.h"

namespace varmikon {

// One key for the line editor.
struct Key {
  enum class Kind { Character, Erase, Enter, EndOfInput, Interrupt };
  Kind kind = Kind::Character;
  unsigned char ch = 0;  // Character: the code page 866 character typed
  bool operator==(const Key&) const = default;
};

// Decodes key bytes as they arrive, split at any point between reads: whole characters of
// the terminal's encoding become code page 866 characters ('?' where it has none), Backspace
// (DEL or BS) erases, CR or LF is Enter (CR LF counts once), Ctrl-D and Ctrl-C are reported,
// and the escape sequences of arrow and function keys are swallowed.
class KeyDecoder {
 public:
  explicit KeyDecoder(TerminalCodec codec) : codec_(std::move(codec)) {}

  // Appends the keys that the bytes complete.
  void feed(std::string_view bytes, std::vector<Key>& keys);

 private:
  enum class State { Ground, Character, Escape, ControlSequence, SingleShift };

  void ground(unsigned char byte, std::vector<Key>& keys);
  void control(unsigned char byte, std::vector<Key>& keys);
  void character(unsigned char byte, std::vector<Key>& keys);
  void escape(unsigned char byte, std::vector<Key>& keys);
  void controlSequence(unsigned char byte);
  void emitCharacter(std::string_view encoded, std::vector<Key>& keys);

  TerminalCodec codec_;
  State state_ = State::Ground;
  std::string pending_;     // the bytes so far of a UTF-8 character
  size_t expected_ = 0;     // its length, from its first byte
  bool afterReturn_ = false;
  bool sequenceStarted_ = false;
};

}  // namespace varmikon
