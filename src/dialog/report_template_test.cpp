#include "dialog/report_template.h"

#include <gtest/gtest.h>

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

// Another file read while the template is open, as a list shown between its lines would
// be, takes nothing from it.
TEST_F(ReportTemplateTest, AnotherFileOpenedMeanwhileLeavesTheTemplateWhereItStood) {
  {
    ReportTemplate frame(files, "BASE10", 4);
    frame.copyLines(report);
    DataFile base1 = files.open("BASE1");
    EXPECT_EQ(base1.readLine(), "one");
    frame.copyLines(report);
  }
  report.close();
  EXPECT_EQ(folder.read("OUT"), std::string(10, ' ') + "head\r\n" + std::string(10, ' ') +
                                    "foot\r\n");
}

}  // namespace
}  // namespace varmikon
