#include "terminal/terminal_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"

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

// Every byte of the code page as the code page's own converter writes it in UTF-8; control
// characters as blanks on the screen, and in messages as '?' but for the line ends.
TEST(TerminalCodecTest, EveryCharacterInUtf8AsTheCodePageHasIt) {
  std::string all;
  std::string onScreen;
  std::string inMessage;
  for (int byte = 0; byte < 256; ++byte) {
    const char ch = static_cast<char>(byte);
    all += ch;
    const bool control = byte < 0x20 || byte == 0x7F;
    onScreen += control ? " " : cp866ToUtf8(std::string(1, ch));
    inMessage += control && ch != '\n' && ch != '\r' ? "?" : cp866ToUtf8(std::string(1, ch));
  }
  const TerminalCodec codec("UTF-8");
  EXPECT_EQ(codec.toTerminal(all), onScreen);
  EXPECT_EQ(codec.messageToTerminal(all), inMessage);
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(TerminalCodec::utf8Of(static_cast<unsigned char>(byte)), cp866ToUtf8(one)) << byte;
  }
}

}  // namespace
}  // namespace varmikon
