/*
 * Checks the words taken from a prompt line, in code page 866, where a frame character is a single
 * byte.
 */
#include "screen/question.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

struct WordsCase {
  const char* promptLine;  // UTF-8
  const char* words;
};

// A frame character does not part words: "a║b" gives "ab", and the blanks around "▒" become one.
TEST(QuestionWords, WhatFollowsTheMarkerWithoutFramesAndWithSingleBlanks) {
  const WordsCase cases[] = {
      {"  *?* ВВЕДИТЕ ТОЛЩИНУ СЛОЯ 2, М  ", "ВВЕДИТЕ ТОЛЩИНУ СЛОЯ 2, М"},
      {"│  ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?          │", "ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ ?"},
      {"НОМЕР *?*\tГОРОДА \t ИЗ СПИСКА", "ГОРОДА ИЗ СПИСКА"},
      {"┌────┐", ""},
      {"", ""},
      {"   ", ""},
      {"a║b ▒ c", "ab c"},
      {"*?*", ""},
  };
  for (const WordsCase& c : cases) {
    EXPECT_EQ(questionWords(cp(c.promptLine)), cp(c.words)) << c.promptLine;
  }
}

}  // namespace
}  // namespace varmikon
