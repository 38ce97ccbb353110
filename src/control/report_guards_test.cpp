// The report OUT guarded on the real program: what stands at its path, two runs in one
// folder, a report emptied in the middle of a run, closed standard streams, and a screen
// output that fails while the dialog and the report go on.

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "control/testing/process_run.h"
#include "control/testing/road_of_one_run.h"
#include "control/testing/running_process.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

const std::string kProgram = VARMIKON_BINARY;

int countLines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// The bytes of the first `lines` lines of a text.
size_t sizeOfLines(const std::string& text, int lines) {
  size_t at = 0;
  for (int n = 0; n < lines; ++n) at = text.find('\n', at) + 1;
  return at;
}

// True while another open of the file cannot take its lock, that is while a run holds it.
bool heldByARun(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

class ReportGuards : public testing::Test {
 protected:
  void SetUp() override { copyShippedData(folder.path()); }

  ProcessResult runThrough(const std::string& shellRedirections, const std::string& answers) {
    return runCommandProcess({"sh", "-c", "exec \"$0\" " + shellRedirections, kProgram},
                             folder.path(), answers);
  }

  TempFolder folder;
};

// What stands at the path OUT, and must make the run refuse at once, touching nothing.
struct StandingAtOut {
  const char* what;
  void (*make)(const TempFolder& folder);
  const char* named;  // in the error line
};

TEST_F(ReportGuards, OutThatIsNoRegularFileIsRefusedAtOnce) {
  const StandingAtOut cases[] = {
      {"a symbolic link to another file",
       [](const TempFolder& f) {
         f.write("other", "someone else's file\n");
         std::filesystem::create_symlink("other", f.file("OUT"));
       },
       "символическая ссылка"},
      {"a dangling symbolic link",
       [](const TempFolder& f) { std::filesystem::create_symlink("other", f.file("OUT")); },
       "символическая ссылка"},
      {"a hard link to another file (ln other OUT)",
       [](const TempFolder& f) {
         f.write("other", "someone else's file\n");
         ASSERT_EQ(link(f.file("other").c_str(), f.file("OUT").c_str()), 0);
       },
       "жесткая ссылка"},
      {"a FIFO", [](const TempFolder& f) { ASSERT_EQ(mkfifo(f.file("OUT").c_str(), 0644), 0); },
       "не обычный файл"},
      {"a folder", [](const TempFolder& f) { std::filesystem::create_directory(f.file("OUT")); },
       "не обычный файл"},
  };
  for (const auto& standing : cases) {
    TempFolder here;
    copyShippedData(here.path());
    standing.make(here);
    const std::string otherBefore = here.read("other");
    RunningProcess run({kProgram}, here.path());
    run.write(roadAnswers());
    run.closeInput();
    const ProcessResult result = run.wait(std::chrono::seconds(10));
    EXPECT_EQ(result.status, 1) << standing.what << " (-1: the run hung)";
    EXPECT_EQ(countLines(result.errors), 1) << standing.what << ": " << result.errors;
    EXPECT_NE(result.errors.find(standing.named), std::string::npos) << result.errors;
    EXPECT_EQ(result.output, "") << standing.what << ": a screen was shown";
    EXPECT_EQ(here.read("other"), otherBefore) << standing.what;
    EXPECT_EQ(here.exists("other"), !otherBefore.empty()) << standing.what << ": target created";
  }
}

TEST_F(ReportGuards, ADataFileThatIsAFifoIsRefusedAtOnce) {
  std::filesystem::remove(folder.file("BASE1"));
  ASSERT_EQ(mkfifo(folder.file("BASE1").c_str(), 0644), 0);
  RunningProcess run({kProgram}, folder.path());
  run.write(roadAnswers());
  run.closeInput();
  const ProcessResult result = run.wait(std::chrono::seconds(10));
  EXPECT_EQ(result.status, 1) << "(-1: the run hung)";
  EXPECT_NE(result.errors.find("файл данных BASE1 - не обычный файл"), std::string::npos)
      << result.errors;
}

TEST_F(ReportGuards, ASecondRunInTheSameFolderIsRefusedAndTheFirstGoesOnWhole) {
  RunningProcess first({kProgram}, folder.path());
  ASSERT_TRUE(waitUntil([&] { return heldByARun(folder.file("OUT")); }));
  const ProcessResult second = runProgramProcess(folder.path(), roadAnswers());
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(countLines(second.errors), 1) << second.errors;
  EXPECT_NE(second.errors.find("другой запуск"), std::string::npos) << second.errors;
  EXPECT_EQ(second.output, "");
  first.write(roadAnswers());
  first.closeInput();
  const ProcessResult result = first.wait();
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(folder.read("OUT"), roadReport());
}

TEST_F(ReportGuards, AReportEmptiedAtAPauseGoesOnWithoutNulBytes) {
  // At the region list's pause in its stage the banner, the two identification lines and
  // nothing more are in the report; then OUT is emptied as ": > OUT" does.
  const size_t atPause = 12;
  const int linesBefore = roadOfOneRun()[atPause].reportLinesBefore;
  RunningProcess run({kProgram}, folder.path());
  run.write(roadAnswers(atPause));
  ASSERT_TRUE(waitUntil([&] { return countLines(folder.read("OUT")) == linesBefore; }));
  ASSERT_EQ(truncate(folder.file("OUT").c_str(), 0), 0);
  run.write(roadAnswers().substr(roadAnswers(atPause).size()));
  run.closeInput();
  const ProcessResult result = run.wait();
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::string report = folder.read("OUT");
  EXPECT_EQ(report.find('\0'), std::string::npos);
  EXPECT_EQ(report, roadReport().substr(sizeOfLines(roadReport(), linesBefore)));
}

TEST_F(ReportGuards, AHardLinkToAnAnswerFileLeavesTheAnswersAlone) {
  folder.write("answers.txt", roadAnswers());
  ASSERT_EQ(link(folder.file("answers.txt").c_str(), folder.file("OUT").c_str()), 0);
  const ProcessResult result = runThrough("< answers.txt", "");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("отчет ./OUT - жесткая ссылка"), std::string::npos) << result.errors;
  EXPECT_EQ(folder.read("answers.txt"), roadAnswers());
}

// Runs the road up to the read `atRead`, waits there until the report holds what it holds
// at that read, lets `meanwhile` act, then gives the rest of the answers.
ProcessResult runWithActionAtRead(const TempFolder& folder, size_t atRead,
                                  const std::function<void()>& meanwhile) {
  const int linesBefore = roadOfOneRun()[atRead].reportLinesBefore;
  RunningProcess run({kProgram}, folder.path());
  run.write(roadAnswers(atRead));
  EXPECT_TRUE(waitUntil([&] { return countLines(folder.read("OUT")) == linesBefore; }));
  meanwhile();
  run.write(roadAnswers().substr(roadAnswers(atRead).size()));
  run.closeInput();
  return run.wait();
}

TEST_F(ReportGuards, TheWorkingFolderRemovedAtTheLastPauseIsTold) {
  const size_t closingPause = roadOfOneRun().size() - 1;
  ASSERT_EQ(roadOfOneRun()[closingPause].reportLinesBefore, kRoadReportLines);
  const ProcessResult result = runWithActionAtRead(folder, closingPause, [&] {
    std::filesystem::remove_all(folder.path());
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("отчет ./OUT удален или заменен во время работы программы"),
            std::string::npos)
      << result.errors;
}

TEST_F(ReportGuards, AReportReplacedByALinkAtAPauseIsToldAndTheLinkedFileLeftAlone) {
  folder.write("other", "someone else's file\n");
  const size_t regionListPause = 12;
  const ProcessResult result = runWithActionAtRead(folder, regionListPause, [&] {
    std::filesystem::remove(folder.file("OUT"));
    std::filesystem::create_symlink("other", folder.file("OUT"));
  });
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("удален или заменен"), std::string::npos) << result.errors;
  EXPECT_EQ(folder.read("other"), "someone else's file\n");
}

TEST_F(ReportGuards, ClosedStandardStreamsNeverReachTheReport) {
  ProcessResult result = runThrough(">&- 2>&-", roadAnswers());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(folder.read("OUT"), roadReport());
  // An error line with standard error closed goes nowhere, not into the report.
  const size_t regionNumber = 13;
  result = runThrough("2>&-", roadAnswers(regionNumber) + "да\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(folder.read("OUT"),
            roadReport().substr(
                0, sizeOfLines(roadReport(), roadOfOneRun()[regionNumber].reportLinesBefore)));
  // Standard input closed reads as the null device: the input ends at the first pause,
  // before any line is written, so the earlier report stands.
  const std::string earlier = folder.read("OUT");
  result = runThrough("<&-", roadAnswers());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("ввод закончился"), std::string::npos) << result.errors;
  EXPECT_EQ(folder.read("OUT"), earlier);
}

TEST_F(ReportGuards, AReaderThatLeavesEarlyLosesTheScreenButNotTheReport) {
  // As "| head -c 10" does: ten bytes read, then the pipe closed before the run goes on.
  RunningProcess run({kProgram}, folder.path(), RunningProcess::Output::ToPipe);
  EXPECT_EQ(run.readOutput(10, true).size(), 10u);
  run.write(roadAnswers());
  run.closeInput();
  const ProcessResult result = run.wait();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("вывод на экран потерян"), std::string::npos) << result.errors;
  EXPECT_EQ(folder.read("OUT"), roadReport());
}

TEST_F(ReportGuards, AFullDeviceLosesTheScreenButNotTheReport) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const ProcessResult result = runThrough("> /dev/full", roadAnswers());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("вывод на экран потерян"), std::string::npos) << result.errors;
  EXPECT_EQ(folder.read("OUT"), roadReport());
}

}  // namespace
}  // namespace varmikon
