/*
 * Feeds terminal bytes to a KeyDecoder and compares the keys that come out, flattened to a short
 * string, with an expected one. One table feeds a list of reads in turn, so a sequence can be
 * split at a chosen byte; the other lets the Esc delay run out between two feeds. No clock is
 * involved: calling timeOut plays the part of the delay. Each check starts with a fresh decoder,
 * because state left by earlier bytes changes what later ones mean.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace varmikon {
namespace {

// Keys written compactly: a character as itself, '<' for Erase, '|' for Enter, 'D' for
// Ctrl-D, 'C' for Ctrl-C, 'Z' for Ctrl-Z and 'E' for the Esc key (the tests type no such
// letters).
std::string written(const std::vector<Key>& keys) {
  std::string text;
  for (const Key& key : keys) {
    // There is no default case, so a kind without a letter here would vanish from the text and its
    // key would go unnoticed.
    switch (key.kind) {
      case Key::Kind::Character:
        text += static_cast<char>(key.ch);
        break;
      case Key::Kind::Erase:
        text += '<';
        break;
      case Key::Kind::Enter:
        text += '|';
        break;
      case Key::Kind::EndOfInput:
        text += 'D';
        break;
      case Key::Kind::Interrupt:
        text += 'C';
        break;
      case Key::Kind::Suspend:
        text += 'Z';
        break;
      case Key::Kind::Escape:
        text += 'E';
        break;
    }
  }
  return text;
}

// Feeds the reads one after another to one decoder.
std::string decode(const std::vector<std::string>& reads, const char* codeset = "UTF-8") {
  KeyDecoder decoder{TerminalCodec(codeset)};
  std::vector<Key> keys;
  // The decoder keeps its state between reads: D0, then 90 D0, then 91 give nothing, then 80, then
  // 81. Nothing calls timeOut here, so a sequence still unfinished at the end leaves no key.
  for (const std::string& read : reads) decoder.feed(read, keys);
  return written(keys);
}

struct KeyCase {
  // Becomes the end of the test's name, so googletest needs it unique within its table and made of
  // letters and digits.
  const char* name;
  std::vector<std::string> reads;
  std::string keys;  // expected, in code page 866
};

// googletest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyDecoderTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoderTest, DecodesTheKeys) { EXPECT_EQ(decode(GetParam().reads), GetParam().keys); }

// Literals such as "\x1b" "24" are split because a hex escape swallows every hex digit after it.
// In the overlong case '[' and fifteen 1s fill the limit of 16; the sixteenth 1 breaks the
// sequence, so Esc and those bytes come back and the last five 1s are plain typing.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDecoderTest,
    ::testing::Values(
        KeyCase{"Latin", {"ab1 ,."}, "ab1 ,."},
        KeyCase{"Cyrillic", {"\xD0\x90\xD1\x8F\xD0\x81"}, "\x80\xEF\xF0"},  // А я Ё
        KeyCase{"CyrillicSplitOverReads", {"\xD0", "\x90\xD0", "\x91"}, "\x80\x81"},
        KeyCase{"BoxCharacterInThreeReads", {"\xE2", "\x94", "\x8C"}, "\xDA"},  // ┌
        KeyCase{"CharacterWithoutCodePage866Form", {"\xE2\x82\xAC" "a"}, "?a"},  // €
        KeyCase{"FourByteCharacter", {"\xF0\x9F\x98", "\x80" "b"}, "?b"},
        KeyCase{"StrayContinuationByte", {"\x90" "a"}, "?a"},
        KeyCase{"SequenceCutShort", {"\xD0" "a"}, "?a"},
        KeyCase{"SequenceCutByEnter", {"\xE2\x94\r"}, "?|"},
        KeyCase{"DeleteAndBackspaceErase", {"ab\x7F" "c\x08"}, "ab<c<"},
        KeyCase{"ReturnAndLineFeedEnter", {"1\r2\n"}, "1|2|"},
        KeyCase{"ReturnLineFeedIsOneEnter", {"1\r", "\n2\r\r"}, "1|2||"},
        KeyCase{"TabIsTyped", {"a\tb"}, "a\tb"},
        KeyCase{"CtrlDAndCtrlC", {"\x04\x03"}, "DC"},
        KeyCase{"CtrlZSuspends", {"a\x1A"}, "aZ"},
        KeyCase{"OtherControlKeysDoNothing", {"\x01\x02\x1C" "x"}, "x"},
        KeyCase{"ArrowKeysSwallowed", {"a\x1b[A\x1b[B\x1b[C\x1b[Db"}, "ab"},
        KeyCase{"ArrowKeysInApplicationMode", {"\x1bOA\x1bOD" "c"}, "c"},
        KeyCase{"ModifiedAndFunctionKeys", {"\x1b[1;5C\x1b[15~\x1b[3~\x1bOP" "d"}, "d"},
        KeyCase{"LinuxConsoleFunctionKey", {"\x1b[[A" "e"}, "e"},
        KeyCase{"SequenceSplitOverReads", {"\x1b", "[", "1;5", "C", "f"}, "f"},
        KeyCase{"EscapeThenLetterKeepsTheLetter", {"\x1b" "xg"}, "Exg"},
        KeyCase{"EscapeThenDigits", {"\x1b", "24"}, "E24"},
        KeyCase{"EscapeThenDigitsInOneRead", {"\x1b" "24"}, "E24"},
        KeyCase{"EscapeThenCyrillicLetter", {"\x1b\xD0\x96"}, "E\x86"},  // Ж
        KeyCase{"BrokenControlSequenceGivesItsBytesBack", {"\x1b[24\r"}, "E[24|"},
        KeyCase{"ControlSequenceBrokenByCyrillicLetter", {"\x1b[2", "\xD0\x96"}, "E[2\x86"},
        KeyCase{"BrokenSingleShiftGivesItsBytesBack", {"\x1bO\r"}, "EO|"},
        KeyCase{"OverlongSequenceIsTyping", {"\x1b[" + std::string(20, '1')},
                "E[" + std::string(20, '1')},
        KeyCase{"LoneEscapeBeforeEnter", {"h\x1b", "\r"}, "hE|"},
        KeyCase{"DoubleEscapeThenArrow", {"\x1b\x1b[Ai"}, "Ei"}),
    [](const auto& info) { return std::string(info.param.name); });

// What waits after an Esc when no more bytes come within the delay.
struct TimeOutCase {
  const char* name;
  std::string before;  // fed before the delay runs out
  std::string after;   // fed after it
  // Expected from both feeds and the timeout together.
  std::string keys;
};

void PrintTo(const TimeOutCase& c, std::ostream* os) { *os << c.name; }

class KeyDecoderTimeOutTest : public ::testing::TestWithParam<TimeOutCase> {};

TEST_P(KeyDecoderTimeOutTest, WhatWaitsIsTyped) {
  KeyDecoder decoder{TerminalCodec("UTF-8")};
  std::vector<Key> keys;
  decoder.feed(GetParam().before, keys);
  decoder.timeOut(keys);
  // Were the sequence still open, the 'A' fed after "Esc O" would complete an arrow key and be
  // swallowed instead of typed.
  EXPECT_FALSE(decoder.awaitingSequence());
  decoder.feed(GetParam().after, keys);
  EXPECT_EQ(written(keys), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, KeyDecoderTimeOutTest,
    ::testing::Values(TimeOutCase{"LoneEscapeThenDigits", "\x1b", "24", "E24"},
                      TimeOutCase{"LoneEscapeThenBracketAndDigits", "\x1b", "[24\r", "E[24|"},
                      TimeOutCase{"SequenceBegunThenDigits", "\x1b[2", "4", "E[24"},
                      TimeOutCase{"SingleShiftBegunThenLetter", "\x1bO", "A", "EOA"},
                      TimeOutCase{"NothingWaits", "ab", "c", "abc"},
                      TimeOutCase{"WholeArrowKeyStaysSwallowed", "\x1b[A", "1", "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyDecoderDelayTest, OnlyAnUnfinishedSequenceWaits) {
  KeyDecoder decoder{TerminalCodec("UTF-8")};
  std::vector<Key> keys;
  for (const char* bytes : {"\x1b", "[", "1;5"}) {
    decoder.feed(bytes, keys);
    EXPECT_TRUE(decoder.awaitingSequence()) << bytes;
  }
  decoder.feed("C", keys);
  EXPECT_FALSE(decoder.awaitingSequence());
  // timeOut leaves such a half character alone, since only Esc sequences count as waiting.
  decoder.feed("\xD0", keys);  // half a character waits without a delay
  EXPECT_FALSE(decoder.awaitingSequence());
  // Neither the finished sequence nor the half character may yield a key.
  EXPECT_TRUE(keys.empty());
}

TEST(KeyDecoderEncodingTest, SingleByteEncodingConvertsEachByte) {
  EXPECT_EQ(decode({"\xE1\xF1", "a"}, "KOI8-R"), "\x80\x9F" "a");  // А Я in KOI8-R
}

}  // namespace
}  // namespace varmikon
