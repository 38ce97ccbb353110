#include "codepage/cp866.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

TEST(Cp866, KnownBytes) {
  EXPECT_EQ(cp("А"), "\x80");
  EXPECT_EQ(cp("я"), "\xEF");
  EXPECT_EQ(cp("Ё"), "\xF0");
  EXPECT_EQ(cp("▓"), "\xB2");
  EXPECT_EQ(cp("│┌═╜▄"), "\xB3\xDA\xCD\xBD\xDC");
  EXPECT_EQ(cp("HН"), "H\x8D");  // the Latin H and the Cyrillic Н differ
}

TEST(Cp866, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp866(cp866ToUtf8(all)), all);
}

TEST(Cp866, CharactersWithoutAFormAndBadSequencesBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp866("€"), "?");
  EXPECT_EQ(utf8ToCp866("a\xFF" "b"), "a?b");
  EXPECT_EQ(utf8ToCp866("\xD0"), "?");
}

}  // namespace
}  // namespace varmikon
