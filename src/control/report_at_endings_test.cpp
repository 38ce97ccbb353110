// What every kind of ending leaves in OUT, on the real program, with an earlier report in
// its place that is longer than the new one: exactly the report the program wrote before
// its report went to the file in blocks, whose complete reports are kept in testing/reports/.
// A stop the program cannot see coming (kill -9) finds on disk everything written before the
// read it waits in, and no tail of the earlier report ever shows.

#include <signal.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "control/testing/process_run.h"
#include "control/testing/road_of_one_run.h"
#include "control/testing/running_process.h"
#include "files/testing/temp_folder.h"
#include "terminal/testing/tmux_session.h"

namespace varmikon {
namespace {

const std::string kProgram = VARMIKON_BINARY;

std::string keptReport(const std::string& name) {
  return readWholeFile(std::string(VARMIKON_SOURCE_DIR) + "/src/control/testing/reports/" + name);
}

int countLines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// The first `lines` lines of the road's complete report.
std::string roadReportBefore(int lines) {
  const std::string report = keptReport("road.OUT");
  size_t at = 0;
  for (int n = 0; n < lines; ++n) at = report.find('\n', at) + 1;
  return report.substr(0, at);
}

// An earlier report of 200 lines, each longer than any line of the new one.
std::string earlierReport() {
  std::string report;
  for (int n = 0; n < 200; ++n) {
    report += "an earlier report, line " + std::to_string(n) + ", " + std::string(120, 'x') + "\r\n";
  }
  return report;
}

// The road's answers with one answer replaced.
std::string roadWith(size_t answer, const std::string& line) {
  std::string text;
  for (size_t k = 0; k < roadOfOneRun().size(); ++k) {
    text += (k == answer ? line : roadOfOneRun()[k].line) + "\n";
  }
  return text;
}

class ReportAtEndings : public testing::Test {
 protected:
  void SetUp() override {
    copyShippedData(folder.path());
    folder.write("OUT", earlierReport());
  }

  // Runs the road up to the read `atRead`, waits there until the report holds its lines
  // before that read, and sends the signal.
  ProcessResult signalAtRead(size_t atRead, int signal) {
    RunningProcess run({kProgram}, folder.path());
    run.write(roadAnswers(atRead));
    const int linesBefore = roadOfOneRun()[atRead].reportLinesBefore;
    EXPECT_TRUE(waitUntil([&] { return countLines(folder.read("OUT")) == linesBefore; }));
    run.signal(signal);
    return run.wait();
  }

  TempFolder folder;
};

TEST_F(ReportAtEndings, NormalEnd) {
  const ProcessResult result = runProgramProcess(folder.path(), roadAnswers());
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_TRUE(folder.read("OUT") == keptReport("road.OUT"));
}

// Ashkhabad (region 4): the degree-days fall below the economic tables.
TEST_F(ReportAtEndings, DegreeDayStop) {
  const size_t regionNumber = 13;
  const ProcessResult result = runProgramProcess(folder.path(), roadWith(regionNumber, "4"));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("GSOT = 1947"), std::string::npos) << result.errors;
  EXPECT_TRUE(folder.read("OUT") == keptReport("degree-day-stop.OUT"));
}

TEST_F(ReportAtEndings, BadNumber) {
  const size_t regionNumber = 13;
  const ProcessResult result = runProgramProcess(folder.path(), roadAnswers(regionNumber) + "да\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("не целое число"), std::string::npos) << result.errors;
  EXPECT_TRUE(folder.read("OUT") ==
              roadReportBefore(roadOfOneRun()[regionNumber].reportLinesBefore));
}

TEST_F(ReportAtEndings, EndOfInput) {
  const size_t roomNumber = 16;
  const ProcessResult result = runProgramProcess(folder.path(), roadAnswers(roomNumber));
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("ввод закончился"), std::string::npos) << result.errors;
  EXPECT_TRUE(folder.read("OUT") == roadReportBefore(roadOfOneRun()[roomNumber].reportLinesBefore));
}

// Ctrl-C on a terminal that is not full screen comes as SIGINT.
TEST_F(ReportAtEndings, CtrlCAtThePauseOfTheRoomList) {
  const size_t roomListPause = 15;
  const ProcessResult result = signalAtRead(roomListPause, SIGINT);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("Ctrl-C"), std::string::npos) << result.errors;
  EXPECT_TRUE(folder.read("OUT") ==
              roadReportBefore(roadOfOneRun()[roomListPause].reportLinesBefore));
}

TEST_F(ReportAtEndings, SigtermAtTheThicknessBoxPause) {
  const size_t thicknessBoxPause = 32;
  const ProcessResult result = signalAtRead(thicknessBoxPause, SIGTERM);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("SIGTERM"), std::string::npos) << result.errors;
  EXPECT_TRUE(folder.read("OUT") ==
              roadReportBefore(roadOfOneRun()[thicknessBoxPause].reportLinesBefore));
}

TEST_F(ReportAtEndings, KillNineAtAMaterialsListPause) {
  const size_t materialsPage2Pause = 24;
  const ProcessResult result = signalAtRead(materialsPage2Pause, SIGKILL);
  EXPECT_EQ(result.status, 128 + SIGKILL);
  EXPECT_TRUE(folder.read("OUT") ==
              roadReportBefore(roadOfOneRun()[materialsPage2Pause].reportLinesBefore));
}

// On the full screen Ctrl-C is a key, read by the program, which ends the run the way a
// bad number does.
TEST(ReportAtEndingsOnTheFullScreen, CtrlCAtThePauseOfTheRoomList) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session;
  ASSERT_TRUE(session.started());
  copyShippedData(session.folder());
  std::ofstream(session.folder() + "/OUT", std::ios::binary) << earlierReport();
  session.typeLine(kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session.waitFor([&](const std::string&) { return session.alternateScreen(); }));
  const size_t roomListPause = 15;
  for (size_t k = 0; k < roomListPause; ++k) session.typeLine(roadOfOneRun()[k].line);
  const int linesBefore = roadOfOneRun()[roomListPause].reportLinesBefore;
  ASSERT_TRUE(waitUntil([&] { return countLines(session.readFile("OUT")) == linesBefore; }));
  ASSERT_TRUE(session.waitForText("ENTER")) << session.capture();
  session.press("C-c");
  ASSERT_TRUE(session.waitForText("ended-1")) << session.capture();
  EXPECT_TRUE(session.readFile("OUT") == roadReportBefore(linesBefore));
}

}  // namespace
}  // namespace varmikon
