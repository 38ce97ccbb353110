#include "terminal/terminal_codec.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

// А, №, Б in code page 866; KOI8-R has the letters but no №.
constexpr std::string_view kLettersAndNumero = "\x80\xFC\x81";

TEST(TerminalCodecTest, CharacterMissingFromTheTerminalEncodingIsOneQuestionMark) {
  EXPECT_EQ(TerminalCodec("KOI8-R").toTerminal(kLettersAndNumero), "\xE1?\xE2");
  EXPECT_EQ(TerminalCodec("KOI8-R").messageToTerminal(kLettersAndNumero), "\xE1?\xE2");
}

TEST(TerminalCodecTest, Utf8TerminalGetsEveryCharacter) {
  EXPECT_EQ(TerminalCodec("UTF-8").toTerminal(kLettersAndNumero), "\xD0\x90\xE2\x84\x96\xD0\x91");
}

}  // namespace
}  // namespace varmikon
