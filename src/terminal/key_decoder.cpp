#include "terminal/key_decoder.h"

namespace varmikon {
namespace {

constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlD = 0x04;
constexpr unsigned char kCtrlZ = 0x1A;
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0A;
constexpr unsigned char kReturn = 0x0D;
constexpr unsigned char kEscape = 0x1B;
constexpr unsigned char kDelete = 0x7F;

// The length of a UTF-8 sequence from its first byte; 0 for a byte that cannot start one.
size_t utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of a sequence: parameters and intermediates, then its final byte.
bool goesOnWithSequence(unsigned char byte) { return byte >= 0x20 && byte <= 0x3F; }
bool endsSequence(unsigned char byte) { return byte >= 0x40 && byte <= 0x7E; }

// Longer than any key's sequence: what runs on is typing, not a key.
constexpr size_t kLongestSequence = 16;

Key characterKey(unsigned char ch) { return Key{Key::Kind::Character, ch}; }

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::vector<Key>& keys) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Ground:
        ground(byte, keys);
        break;
      case State::Character:
        character(byte, keys);
        break;
      case State::Escape:
        escape(byte, keys);
        break;
      case State::ControlSequence:
        controlSequence(byte, keys);
        break;
      case State::SingleShift:
        singleShift(byte, keys);
        break;
    }
  }
}

void KeyDecoder::ground(unsigned char byte, std::vector<Key>& keys) {
  const bool lineFeedAfterReturn = afterReturn_ && byte == kLineFeed;
  afterReturn_ = false;
  if (lineFeedAfterReturn) return;
  if (byte < 0x20 || byte == kDelete) {
    control(byte, keys);
  } else if (byte < 0x80 || !codec_.isUtf8()) {
    emitCharacter(std::string(1, static_cast<char>(byte)), keys);
  } else if (const size_t length = utf8Length(byte); length > 0) {
    pending_.assign(1, static_cast<char>(byte));
    expected_ = length;
    state_ = State::Character;
  } else {
    keys.push_back(characterKey('?'));
  }
}

void KeyDecoder::control(unsigned char byte, std::vector<Key>& keys) {
  switch (byte) {
    case kReturn:
      afterReturn_ = true;
      keys.push_back(Key{Key::Kind::Enter});
      break;
    case kLineFeed:
      keys.push_back(Key{Key::Kind::Enter});
      break;
    case kBackspace:
    case kDelete:
      keys.push_back(Key{Key::Kind::Erase});
      break;
    case kTab:
      keys.push_back(characterKey(kTab));
      break;
    case kCtrlD:
      keys.push_back(Key{Key::Kind::EndOfInput});
      break;
    case kCtrlC:
      keys.push_back(Key{Key::Kind::Interrupt});
      break;
    case kCtrlZ:
      keys.push_back(Key{Key::Kind::Suspend});
      break;
    case kEscape:
      state_ = State::Escape;
      break;
    default:
      break;  // other control keys do nothing
  }
}

// The next byte of a UTF-8 character; a byte that cannot go on with it ends it as '?'.
void KeyDecoder::character(unsigned char byte, std::vector<Key>& keys) {
  if (!isContinuation(byte)) {
    keys.push_back(characterKey('?'));
    state_ = State::Ground;
    ground(byte, keys);
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() < expected_) return;
  state_ = State::Ground;
  emitCharacter(pending_, keys);
}

// After Esc: CSI ("Esc [") and SS3 ("Esc O") sequences begin; any other byte leaves the
// Esc a key of its own and counts as typed after it.
void KeyDecoder::escape(unsigned char byte, std::vector<Key>& keys) {
  if (byte == '[') {
    sequence_.assign(1, '[');
    state_ = State::ControlSequence;
  } else if (byte == 'O') {
    sequence_.assign(1, 'O');
    state_ = State::SingleShift;
  } else {
    breakSequence(byte, keys);
  }
}

// Parameters and intermediates up to the final byte; "Esc [ [" (function keys of the Linux
// console) takes one more byte.
void KeyDecoder::controlSequence(unsigned char byte, std::vector<Key>& keys) {
  if (byte == '[' && sequence_ == "[") {
    sequence_ += '[';
    state_ = State::SingleShift;
  } else if (endsSequence(byte)) {
    sequence_.clear();
    state_ = State::Ground;
  } else if (goesOnWithSequence(byte) && sequence_.size() < kLongestSequence) {
    sequence_ += static_cast<char>(byte);
  } else {
    breakSequence(byte, keys);
  }
}

// The one byte that ends an SS3 sequence.
void KeyDecoder::singleShift(unsigned char byte, std::vector<Key>& keys) {
  if (endsSequence(byte)) {
    sequence_.clear();
    state_ = State::Ground;
  } else {
    breakSequence(byte, keys);
  }
}

// A byte that no sequence can go on with: what came before it was typed, and so is it.
void KeyDecoder::breakSequence(unsigned char byte, std::vector<Key>& keys) {
  giveBack(keys);
  ground(byte, keys);
}

// The Esc key, then the bytes of the sequence begun as the keys they are on their own.
void KeyDecoder::giveBack(std::vector<Key>& keys) {
  keys.push_back(Key{Key::Kind::Escape});
  const std::string typed = std::move(sequence_);
  sequence_.clear();
  state_ = State::Ground;
  for (const char c : typed) ground(static_cast<unsigned char>(c), keys);
}

bool KeyDecoder::awaitingSequence() const {
  return state_ == State::Escape || state_ == State::ControlSequence ||
         state_ == State::SingleShift;
}

void KeyDecoder::timeOut(std::vector<Key>& keys) {
  if (awaitingSequence()) giveBack(keys);
}

void KeyDecoder::emitCharacter(std::string_view encoded, std::vector<Key>& keys) {
  const std::string converted = codec_.fromTerminal(encoded);
  keys.push_back(characterKey(converted.empty() ? '?' : static_cast<unsigned char>(converted[0])));
}

}  // namespace varmikon
