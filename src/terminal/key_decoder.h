#pragma once
// Turns the bytes a terminal sends for the keys into the keys of the line editor.

#include <string>
#include <string_view>
#include <vector>

#include "terminal/terminal_codec.h"

namespace varmikon {

// One key for the line editor.
struct Key {
  enum class Kind { Character, Erase, Enter, EndOfInput, Interrupt, Suspend, Escape };
  Kind kind = Kind::Character;
  unsigned char ch = 0;  // Character: the code page 866 character typed
  bool operator==(const Key&) const = default;
};

// Decodes key bytes as they arrive, split at any point between reads: whole characters of
// the terminal's encoding become code page 866 characters ('?' where it has none), Backspace
// (DEL or BS) erases, CR or LF is Enter (CR LF counts once), Ctrl-D, Ctrl-C and Ctrl-Z are
// reported, and the escape sequences of arrow and function keys are swallowed.
//
// Esc starts a sequence only when the rest of it follows at once, as terminal programs
// decode it: Esc followed by anything that cannot go on with a sequence is the Esc key of
// its own, and a sequence broken off gives its bytes back as typed keys. An Esc, or a
// sequence begun, that nothing follows within kEscapeDelayMs is handed back by timeOut.
class KeyDecoder {
 public:
  // As curses' ESCDELAY: far longer than a terminal takes to send a sequence's bytes, far
  // shorter than a person takes to type the next key.
  static constexpr int kEscapeDelayMs = 50;

  explicit KeyDecoder(TerminalCodec codec) : codec_(std::move(codec)) {}

  // Appends the keys that the bytes complete.
  void feed(std::string_view bytes, std::vector<Key>& keys);
  // True while an Esc or a sequence begun waits for its next byte.
  bool awaitingSequence() const;
  // Nothing came within the delay: what waits is the Esc key and the keys typed after it.
  void timeOut(std::vector<Key>& keys);

 private:
  enum class State { Ground, Character, Escape, ControlSequence, SingleShift };

  void ground(unsigned char byte, std::vector<Key>& keys);
  void control(unsigned char byte, std::vector<Key>& keys);
  void character(unsigned char byte, std::vector<Key>& keys);
  void escape(unsigned char byte, std::vector<Key>& keys);
  void controlSequence(unsigned char byte, std::vector<Key>& keys);
  void singleShift(unsigned char byte, std::vector<Key>& keys);
  void giveBack(std::vector<Key>& keys);
  void breakSequence(unsigned char byte, std::vector<Key>& keys);
  void emitCharacter(std::string_view encoded, std::vector<Key>& keys);

  TerminalCodec codec_;
  State state_ = State::Ground;
  std::string pending_;     // the bytes so far of a UTF-8 character
  size_t expected_ = 0;     // its length, from its first byte
  std::string sequence_;    // the bytes after Esc of a sequence begun
  bool afterReturn_ = false;
};

}  // namespace varmikon
