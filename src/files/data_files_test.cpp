#include "files/data_files.h"

#include <gtest/gtest.h>

#include "failure/run_end.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

TEST(DataFiles, LinesWithoutTheirLineEnds) {
  TempFolder folder;
  folder.write("BASE10", "first\r\nsecond\nthird");
  DataFiles files(folder.path());
  DataFile& file = files.open("BASE10");
  EXPECT_EQ(file.readLine(), "first");
  EXPECT_EQ(file.readLine(), "second");
  EXPECT_EQ(file.readTextLine(8), "third   ");
}

TEST(DataFiles, ReadingPastTheEndEndsTheRunNamingFileAndLine) {
  TempFolder folder;
  folder.write("BASE20", "one\r\ntwo\r\n");
  DataFiles files(folder.path());
  DataFile& file = files.open("BASE20");
  file.readLine();
  file.readLine();
  try {
    file.readLine();
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(end.message().find("BASE20"), std::string::npos);
    EXPECT_NE(end.message().find("line 3"), std::string::npos) << end.message();
  }
}

TEST(DataFiles, MissingFileIsCreatedEmptyAndItsFirstReadEndsTheRun) {
  TempFolder folder;
  DataFiles files(folder.path());
  DataFile& file = files.open("BASE1");
  EXPECT_TRUE(folder.exists("BASE1"));
  EXPECT_EQ(folder.read("BASE1"), "");
  try {
    file.readLine();
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_NE(end.message().find("BASE1 is missing"), std::string::npos) << end.message();
  }
}

TEST(DataFiles, OpeningAnOpenFileAgainGoesOnWhereItStood) {
  TempFolder folder;
  folder.write("BASE30", "1\r\n2\r\n3\r\n");
  folder.write("BASE10", "x\r\n");
  DataFiles files(folder.path());
  EXPECT_EQ(files.open("BASE30").readLine(), "1");
  EXPECT_EQ(files.open("BASE30").readLine(), "2");
  // Another file in its place closes it; opened again it starts from its first line.
  EXPECT_EQ(files.open("BASE10").readLine(), "x");
  EXPECT_EQ(files.open("BASE30").readLine(), "1");
  files.close();
  EXPECT_EQ(files.open("BASE30").readLine(), "1");
}

TEST(DataFiles, HandleExpiresWhenAnotherFileTakesItsPlace) {
  TempFolder folder;
  folder.write("BASE30", "1\r\n2\r\n");
  folder.write("BASE10", "x\r\ny\r\n");
  DataFiles files(folder.path());
  const std::weak_ptr<DataFile> template30 = files.openHandle("BASE30");
  EXPECT_EQ(template30.lock()->readLine(), "1");
  DataFile& base10 = files.open("BASE10");
  EXPECT_TRUE(template30.expired());
  EXPECT_EQ(base10.readLine(), "x");
}

TEST(DataFiles, ClosingAFileNoLongerOpenLeavesTheOpenOne) {
  TempFolder folder;
  folder.write("BASE30", "1\r\n");
  folder.write("BASE10", "x\r\ny\r\n");
  DataFiles files(folder.path());
  const std::shared_ptr<DataFile> old = files.openHandle("BASE30").lock();
  EXPECT_EQ(files.open("BASE10").readLine(), "x");
  files.close(*old);
  EXPECT_EQ(files.open("BASE10").readLine(), "y");
}

TEST(DataFiles, BadNumericFieldNamesFileLineAndColumns) {
  TempFolder folder;
  folder.write("BASE2", "head\r\n  12  x4\r\n");
  DataFiles files(folder.path());
  DataFile& file = files.open("BASE2");
  file.readLine();
  float first = 0;
  float second = 0;
  try {
    file.readFields(LineFormat("2X, F2.0, 2X, F2.0"), {FieldTarget(first), FieldTarget(second)});
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_NE(end.message().find("BASE2, line 2, columns 7-8"), std::string::npos)
        << end.message();
  }
  EXPECT_FLOAT_EQ(first, 12.0f);
}

}  // namespace
}  // namespace varmikon
