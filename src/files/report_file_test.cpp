#include "files/report_file.h"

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

TEST(ReportFile, EveryLineIsInTheFileAsSoonAsWritten) {
  TempFolder folder;
  ReportFile report(folder.file("OUT"));
  report.writeLine("one");
  EXPECT_EQ(folder.read("OUT"), "one\r\n");
}

TEST(ReportFile, ReportThatCannotBeCreatedEndsTheRun) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("OUT"));
  try {
    ReportFile report(folder.file("OUT"));
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(cp866ToUtf8(end.message()).find("не удается создать"), std::string::npos) << end.message();
  }
}

TEST(ReportFile, FailedWriteEndsTheRun) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  TempFolder folder;
  std::filesystem::create_symlink("/dev/full", folder.file("OUT"));
  ReportFile report(folder.file("OUT"));
  try {
    report.writeLine("line");
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_NE(cp866ToUtf8(end.message()).find("не удается записать"), std::string::npos) << end.message();
  }
}

}  // namespace
}  // namespace varmikon
