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

TEST(TerminalCodecTest, EncodingWithoutAConverterFallsBackToUtf8WithANote) {
  const TerminalCodec codec("NO-SUCH-ENCODING-866");
  EXPECT_TRUE(codec.isUtf8());
  EXPECT_NE(codec.fallbackNote().find("NO-SUCH-ENCODING-866"), std::string::npos);
  EXPECT_EQ(codec.toTerminal(kLettersAndNumero), "\xD0\x90\xE2\x84\x96\xD0\x91");
  EXPECT_EQ(codec.fromTerminal("\xD0\x90\xD0\x91"), "\x80\x81");
}

// Copies share the converters; each conversion starts afresh.
TEST(TerminalCodecTest, CopiesConvertAlikeCallAfterCall) {
  const TerminalCodec codec("KOI8-R");
  EXPECT_TRUE(codec.fallbackNote().empty());
  const TerminalCodec copy = codec;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copy.toTerminal(kLettersAndNumero), "\xE1?\xE2");
    EXPECT_EQ(codec.fromTerminal("\xE1\xE2"), "\x80\x81");
  }
}

}  // namespace
}  // namespace varmikon
