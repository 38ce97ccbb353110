#include "check/class_replay.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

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

// The name of the report found beside an answer file, or "" for none.
std::string reportFound(const ClassFolder& folder, const std::string& answerName) {
  const auto found = folder.reportsBeside(answerName);
  if (found.empty() || found.back().file.refusal != Refusal::None) return "";
  return found.back().name;
}

TEST(ClassFolder, ListsTheAnswerFilesEachWithItsReportBesideItInEitherPlace) {
  const TempFolder folder;
  folder.write("b.txt", "");
  folder.write("b.OUT", "");
  folder.write("a.txt", "");
  std::filesystem::create_directory(folder.file("a"));
  folder.write("a/OUT", "");
  folder.write("c.txt", "");
  folder.write("notes.md", "");
  const ClassFolder group(folder.path());
  EXPECT_EQ(group.answerNames(), (std::vector<std::string>{"a.txt", "b.txt", "c.txt"}));
  EXPECT_EQ(reportFound(group, "a.txt"), "a/OUT");
  EXPECT_EQ(reportFound(group, "b.txt"), "b.OUT");
  EXPECT_TRUE(group.reportsBeside("c.txt").empty());
}

// Nothing a student puts in the folder is followed out of it or waited on: a link, to a
// file or to a folder, is refused as a link, a FIFO or a folder as no regular file.
TEST(ClassFolder, RefusesLinksFifosAndFoldersWithoutFollowingThem) {
  const TempFolder folder;
  const TempFolder elsewhere;
  elsewhere.write("private.OUT", "private");
  std::filesystem::create_directory(elsewhere.file("d"));
  elsewhere.write("d/OUT", "private");
  folder.write("ivanov.txt", "");
  std::filesystem::create_symlink(elsewhere.file("private.OUT"), folder.file("ivanov.OUT"));
  folder.write("petrov.txt", "");
  std::filesystem::create_directory_symlink(elsewhere.file("d"), folder.file("petrov"));
  std::filesystem::create_symlink("/etc/passwd", folder.file("shadow.txt"));
  ASSERT_EQ(::mkfifo(folder.file("fifo.txt").c_str(), 0600), 0);
  std::filesystem::create_directory(folder.file("folder.txt"));
  const ClassFolder group(folder.path());

  const auto ivanov = group.reportsBeside("ivanov.txt");
  ASSERT_EQ(ivanov.size(), 1u);
  EXPECT_EQ(ivanov[0].name, "ivanov.OUT");
  EXPECT_EQ(ivanov[0].file.refusal, Refusal::Link);
  const auto petrov = group.reportsBeside("petrov.txt");
  ASSERT_EQ(petrov.size(), 1u);
  EXPECT_EQ(petrov[0].name, "petrov");
  EXPECT_EQ(petrov[0].file.refusal, Refusal::FolderLink);
  EXPECT_EQ(group.openAnswers("shadow.txt").refusal, Refusal::Link);
  EXPECT_EQ(group.openAnswers("fifo.txt").refusal, Refusal::NotRegular);
  EXPECT_EQ(group.openAnswers("folder.txt").refusal, Refusal::NotRegular);
  EXPECT_EQ(group.openAnswers("ivanov.txt").refusal, Refusal::None);
}

}  // namespace
}  // namespace varmikon
