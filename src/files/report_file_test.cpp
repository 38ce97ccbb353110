#include "files/report_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

TEST(ReportFile, LinesEndWithCrLfAndEmptyLinesAreJustCrLf) {
  TempFolder folder;
  ReportFile report(folder.file("OUT"));
  report.writeLines(LineFormat(R"(/, 10X, A5, /, " ТИП ", I1)"), {std::string("abc"), 3});
  report.close();
  EXPECT_EQ(folder.read("OUT"),
            "\r\n" + std::string(10, ' ') + "  abc\r\n" + cp(" ТИП ") + "3\r\n");
}

TEST(ReportFile, FirstCharacterIsWrittenAsIsWithNoCarriageControl) {
  TempFolder folder;
  ReportFile report(folder.file("OUT"));
  report.writeLine("1page");
  report.writeLine("+over");
  report.flush();
  EXPECT_EQ(folder.read("OUT"), "1page\r\n+over\r\n");
}

TEST(ReportFile, AnEarlierReportIsReplacedNotAppendedTo) {
  TempFolder folder;
  folder.write("OUT", "an old report that is longer than the new one\r\n");
  {
    ReportFile report(folder.file("OUT"));
    // Until the first line is written the old report stands.
    EXPECT_EQ(folder.read("OUT").substr(0, 6), "an old");
    report.writeLine("new");
  }
  EXPECT_EQ(folder.read("OUT"), "new\r\n");
}

// Lines go to the file in blocks, at each flush, and a flush with nothing new writes
// nothing; the earlier report stands until the first block.
TEST(ReportFile, LinesGoToTheFileAtEachFlush) {
  TempFolder folder;
  folder.write("OUT", "an earlier report\r\n");
  ReportFile report(folder.file("OUT"));
  report.writeLine("one");
  report.writeLines(LineFormat("A3, /, A3"), {std::string("two"), std::string("six")});
  EXPECT_EQ(folder.read("OUT"), "an earlier report\r\n");
  report.flush();
  EXPECT_EQ(folder.read("OUT"), "one\r\ntwo\r\nsix\r\n");
  report.flush();
  report.writeLine("ten");
  EXPECT_EQ(folder.read("OUT"), "one\r\ntwo\r\nsix\r\n");
  report.close();
  EXPECT_EQ(folder.read("OUT"), "one\r\ntwo\r\nsix\r\nten\r\n");
}

// The earlier report is replaced by a new file renamed over it: its other readers keep the
// earlier bytes whole, nothing else is left in the folder, the permissions stay, and the
// new file holds the run's lock against a second run.
TEST(ReportFile, AnEarlierReportIsReplacedWholeByANewFile) {
  TempFolder folder;
  folder.write("OUT", "an earlier report\r\n");
  std::filesystem::permissions(folder.file("OUT"), std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_write |
                                                       std::filesystem::perms::group_read);
  const int earlierReader = ::open(folder.file("OUT").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(earlierReader, 0);
  ReportFile report(folder.file("OUT"));
  report.writeLine("new");
  report.flush();
  EXPECT_EQ(folder.read("OUT"), "new\r\n");
  char bytes[64] = {};
  EXPECT_EQ(::read(earlierReader, bytes, sizeof bytes), 19);
  EXPECT_EQ(std::string(bytes), "an earlier report\r\n");
  ::close(earlierReader);
  size_t names = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename(), "OUT");
    ++names;
  }
  EXPECT_EQ(names, 1u);
  EXPECT_EQ(std::filesystem::status(folder.file("OUT")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_THROW(ReportFile second(folder.file("OUT")), RunEnd);
  report.close();
}

ino_t inodeOf(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Where no new file can take its place, the earlier report is emptied in place, as wholly.
TEST(ReportFile, AnEarlierReportInAReadOnlyFolderIsEmptiedInPlace) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  TempFolder folder;
  folder.write("OUT", "an earlier report that is longer\r\n");
  const ino_t earlier = inodeOf(folder.file("OUT"));
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
  ReportFile report(folder.file("OUT"));
  report.writeLine("new");
  report.close();
  EXPECT_EQ(folder.read("OUT"), "new\r\n");
  EXPECT_EQ(inodeOf(folder.file("OUT")), earlier);
}

TEST(ReportFile, AnEarlierReportOfAnotherUserKeepsItsOwnerAndIsEmptiedInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TempFolder folder;
  folder.write("OUT", "an earlier report that is longer\r\n");
  ASSERT_EQ(::chown(folder.file("OUT").c_str(), 65534, 65534), 0);
  const ino_t earlier = inodeOf(folder.file("OUT"));
  ReportFile report(folder.file("OUT"));
  report.writeLine("new");
  report.close();
  EXPECT_EQ(folder.read("OUT"), "new\r\n");
  EXPECT_EQ(inodeOf(folder.file("OUT")), earlier);
}

// What stands at the report's path and must be refused, leaving everything as it was. A
// FIFO, which could hold a test forever, is left to the process tests with their deadline.
struct RefusedPath {
  const char* what;
  void (*make)(const TempFolder& folder);
  const char* named;  // what the error line says
};

TEST(ReportFile, PathsThatAreNoRegularFileAreRefused) {
  const RefusedPath cases[] = {
      {"a folder", [](const TempFolder& f) { std::filesystem::create_directory(f.file("OUT")); },
       "не обычный файл"},
      {"a link to a file",
       [](const TempFolder& f) {
         f.write("other", "someone else's file\n");
         std::filesystem::create_symlink(f.file("other"), f.file("OUT"));
       },
       "символическая ссылка"},
      {"a dangling link",
       [](const TempFolder& f) { std::filesystem::create_symlink(f.file("other"), f.file("OUT")); },
       "символическая ссылка"},
  };
  for (const auto& path : cases) {
    TempFolder folder;
    path.make(folder);
    const std::string otherBefore = folder.read("other");
    try {
      ReportFile report(folder.file("OUT"));
      ADD_FAILURE() << path.what << " was taken as the report";
    } catch (const RunEnd& end) {
      EXPECT_EQ(end.status(), 1) << path.what;
      EXPECT_NE(end.message().find(cp(path.named)), std::string::npos) << end.message();
    }
    EXPECT_EQ(folder.read("other"), otherBefore) << path.what;
    EXPECT_EQ(folder.exists("other"), !otherBefore.empty()) << path.what;
  }
}

TEST(ReportFile, ReportThatCannotBeCreatedEndsTheRun) {
  TempFolder folder;
  // A folder that does not exist: the report cannot be created, whoever runs the test.
  try {
    ReportFile report(folder.file("absent/OUT"));
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(cp866ToUtf8(end.message()).find("не удается создать"), std::string::npos)
        << end.message();
  }
}

// A write the system refuses: a file size limit of 4 bytes, with SIGXFSZ ignored so that
// the write fails with an error instead of ending the test.
TEST(ReportFile, FailedWriteEndsTheRun) {
  TempFolder folder;
  ReportFile report(folder.file("OUT"));
  struct rlimit before {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  small.rlim_cur = 4;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    report.writeLine("line");
    report.flush();
  } catch (const RunEnd& end) {
    message = cp866ToUtf8(end.message());
  }
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, oldHandler);
  EXPECT_NE(message.find("не удается записать"), std::string::npos) << message;
}

TEST(ReportFile, AReportHeldByAnotherRunIsRefusedAndLeftAlone) {
  TempFolder folder;
  ReportFile first(folder.file("OUT"));
  first.writeLine("first");
  try {
    ReportFile second(folder.file("OUT"));
    FAIL() << "two reports open at once";
  } catch (const RunEnd& end) {
    EXPECT_NE(end.message().find(cp("другой запуск")), std::string::npos) << end.message();
  }
  first.writeLine("still first");
  first.flush();
  EXPECT_EQ(folder.read("OUT"), "first\r\nstill first\r\n");
}

TEST(ReportFile, AReportEmptiedMeanwhileGetsNoGap) {
  TempFolder folder;
  ReportFile report(folder.file("OUT"));
  report.writeLine("one");
  report.flush();
  ASSERT_EQ(truncate(folder.file("OUT").c_str(), 0), 0);  // as ": > OUT" does
  report.writeLine("two");
  report.flush();
  EXPECT_EQ(folder.read("OUT"), "two\r\n");
}

}  // namespace
}  // namespace varmikon
