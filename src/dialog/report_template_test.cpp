#include "dialog/report_template.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

class ReportTemplateTest : public testing::Test {
 protected:
  void SetUp() override {
    folder.write("BASE10", "head\r\nfoot\r\n");
    folder.write("BASE1", "one\r\ntwo\r\n");
  }

  TempFolder folder;
  DataFiles files{folder.path()};
  ReportFile report{folder.file("OUT")};
};

TEST_F(ReportTemplateTest, CopiesReadOnFromWhereTheLastStopped) {
  {
    ReportTemplate frame(files, "BASE10", 6);
    frame.copyLines(report);
    frame.copyLines(report);
  }
  report.close();
  EXPECT_EQ(folder.read("OUT"), std::string(10, ' ') + "head  \r\n" + std::string(10, ' ') +
                                    "foot  \r\n");
}

// Another file opened in the template's place: the template cannot read a file that is gone,
// and closing it leaves the other file open where it stood.
TEST_F(ReportTemplateTest, AnotherFileInItsPlaceIsNeitherReadNorClosed) {
  DataFile* base1 = nullptr;
  {
    ReportTemplate frame(files, "BASE10", 4);
    base1 = &files.open("BASE1");
    EXPECT_EQ(base1->readLine(), "one");
    EXPECT_THROW(frame.copyLines(report), std::logic_error);
  }
  EXPECT_EQ(&files.open("BASE1"), base1);
  EXPECT_EQ(base1->readLine(), "two");
}

}  // namespace
}  // namespace varmikon
