#include "check/class_replay.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

TEST(FirstDifferingLine, NamesTheFirstLineThatDiffersAndBothTexts) {
  EXPECT_FALSE(firstDifferingLine("a\r\nb\r\n", "a\r\nb\r\n"));
  const auto changed = firstDifferingLine("a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n");
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->lineNumber, 2);
  EXPECT_EQ(changed->handedIn, "b");
  EXPECT_EQ(changed->replayed, "B");
  // A report cut short: the first line it lacks.
  const auto cut = firstDifferingLine("a\r\n", "a\r\nb\r\n");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->lineNumber, 2);
  EXPECT_EQ(cut->handedIn, "");
  EXPECT_EQ(cut->replayed, "b");
}

// Lines alike that differ in their ends still differ; the last line is named.
TEST(FirstDifferingLine, LineEndsAloneStillDiffer) {
  const auto ends = firstDifferingLine("a\nb\n", "a\r\nb\r\n");
  ASSERT_TRUE(ends);
  EXPECT_EQ(ends->lineNumber, 2);
}

TEST(AnswerFiles, EachWithItsReportBesideItInEitherPlace) {
  const TempFolder folder;
  folder.write("b.txt", "");
  folder.write("b.OUT", "");
  folder.write("a.txt", "");
  std::filesystem::create_directory(folder.file("a"));
  folder.write("a/OUT", "");
  folder.write("c.txt", "");
  folder.write("notes.md", "");
  const auto files = answerFilesIn(folder.path());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "a.txt");
  EXPECT_EQ(files[0].handedInReport, folder.file("a/OUT"));
  EXPECT_EQ(files[1].name, "b.txt");
  EXPECT_EQ(files[1].handedInReport, folder.file("b.OUT"));
  EXPECT_EQ(files[2].name, "c.txt");
  EXPECT_FALSE(files[2].handedInReport);
}

}  // namespace
}  // namespace varmikon
