// The class replayed inside the process, as the teachers' page of the web edition replays
// it: the same reports as the program's kept ones, and the same verdict lines as a replay
// by a started program.

#include "teacher/in_process_replay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/handed_in_file.h"
#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// Reports stored in the source tree, found through a path fixed at build time, so the tree must be
// present when the tests run.
const std::string kKept = std::string(VARMIKON_SOURCE_DIR) + "/src/control/testing/kept_reports/";

// Full paths, as the replay copies each file into its own folder under the bare file name.
std::vector<std::string> shippedDataFiles() {
  std::vector<std::string> files;
  for (const char* name : kDataFileNames)
    files.push_back(std::string(VARMIKON_DATA_DIR) + "/" + name);
  return files;
}

// The replay takes an open descriptor, not text, so the answers go through a file. The folder is
// declared before the descriptor and both last until the run has returned, so the file is there
// for as long as it is read.
ProgramRun replayText(InProcessReplay& replay, const std::string& answers) {
  const TempFolder folder;
  folder.write("answers.txt", answers);
  const Descriptor file(::open(folder.file("answers.txt").c_str(), O_RDONLY | O_CLOEXEC));
  return replay.run(file.get());
}

TEST(InProcessReplay, GivesTheKeptReportsOneRunAfterAnother) {
  // One replay serves all four examples: a report or a setting left over from one run would spoil
  // the comparison of the next.
  InProcessReplay replay(shippedDataFiles());
  for (const char* example :
       {"moscow-brick-wall", "kiev-school-basement-floor", "irkutsk-office-aerated-concrete-wall",
        "novosibirsk-cottage-attic"}) {
    const ProgramRun run = replayText(replay, exampleAnswers(std::string(example) + ".txt"));
    EXPECT_EQ(run.status, 0) << example << ": " << run.errors;
    EXPECT_EQ(run.report, readWholeFile(kKept + example + ".OUT")) << example;
    EXPECT_EQ(run.errors, "") << example;
  }
}

TEST(InProcessReplay, RunEndingInAnErrorKeepsItsReportSoFarAndItsLine) {
  InProcessReplay replay(shippedDataFiles());
  // Region "2б": no whole number.
  const ProgramRun bad =
      replayText(replay, withAnswerLine(exampleAnswers("moscow-brick-wall.txt"), 13, "2б"));
  // A run that ends in an error comes back as a status with its texts, not as an exception, so a
  // class replay can go on to the next student.
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.errors,
            "varmikon: ответ \"2б\" - не целое число (вопрос \"ВВЕДИТЕ НОМЕР РАЙОНА "
            "СТРОИТЕЛЬСТВА\")\n");
  // The report breaks off at the bad answer; finding the program's name is enough to show that the
  // part already written is returned.
  EXPECT_NE(bad.report.find("VARMIKON"), std::string::npos);
  // GSOT 1947 lies below the economic tables: status 1, and the next run starts afresh.
  const ProgramRun stop = replayText(replay, readWholeFile(kKept + "degree-day-stop.answers"));
  // Here the report up to the stop is compared in full with a stored one.
  EXPECT_EQ(stop.status, 1);
  EXPECT_EQ(stop.report, readWholeFile(kKept + "degree-day-stop.OUT"));
  const ProgramRun next = replayText(replay, exampleAnswers("moscow-brick-wall.txt"));
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_EQ(next.report, readWholeFile(kKept + "moscow-brick-wall.OUT"));
}

TEST(InProcessReplay, LeavesTheCallersAnswersOpen) {
  InProcessReplay replay(shippedDataFiles());
  const TempFolder folder;
  folder.write("answers.txt", exampleAnswers("moscow-brick-wall.txt"));
  const Descriptor file(::open(folder.file("answers.txt").c_str(), O_RDONLY | O_CLOEXEC));
  replay.run(file.get());
  // The run reads through a duplicate and closes only that. F_GETFD gives -1 for a closed
  // descriptor, so any other value means the caller's is still open.
  EXPECT_NE(::fcntl(file.get(), F_GETFD), -1);
}

// Returns what the command printed, split into lines, and hands its status back through the last
// parameter. The text sent to err is not looked at.
std::vector<std::string> checkLines(const std::vector<std::string>& arguments,
                                    const CheckSetting& setting, int& status) {
  std::ostringstream out, err;
  status = runCheckCommand(arguments, setting, TerminalCodec("UTF-8"), out, err);
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// The class of a started program's replay and of this one: the same lines, the same table.
TEST(InProcessReplay, ClassReplayGivesTheLinesAndTableOfAStartedProgram) {
  const TempFolder folder;
  for (const char* example : {"moscow-brick-wall", "kiev-school-basement-floor"}) {
    folder.write(std::string(example) + ".txt", exampleAnswers(std::string(example) + ".txt"));
  }
  // A report can be handed in as a file named after the answers, as here, or as OUT in a folder of
  // that name, as for Kiev below. The test covers both.
  folder.write("moscow-brick-wall.OUT", exampleReport("moscow-brick-wall.txt"));
  // Moscow's report handed in as Kiev's.
  std::filesystem::create_directory(folder.file("kiev-school-basement-floor"));
  folder.write("kiev-school-basement-floor/OUT", exampleReport("moscow-brick-wall.txt"));
  // The tables get a folder of their own, so they do not mix with the answers and reports being
  // checked.
  const TempFolder tables;
  const auto arguments = [&](const std::string& table) {
    return std::vector<std::string>{"--answers",       folder.path(), "--data",
                                    VARMIKON_DATA_DIR, "--csv",       tables.file(table)};
  };
  CheckSetting inProcess{"", ""};
  // Supplies the replay made in this process; the second check below names the program's binary
  // instead.
  inProcess.replay = [](const std::vector<std::string>& dataFiles) {
    return std::make_unique<InProcessReplay>(dataFiles);
  };
  int status = -1;
  const auto lines = checkLines(arguments("in-process.csv"), inProcess, status);
  // One report out of two differs, and that is enough for status 1.
  EXPECT_EQ(status, 1);
  const std::vector<std::string> expected = {
      "kiev-school-basement-floor.txt: Кузьменко О.Н., СФ, 3 курс, гр. 34 - не совпадает: "
      "строка 30: в отчете \"Петров П.П., АФ, 2 курс, гр. 21\", "
      "при повторе \"Кузьменко О.Н., СФ, 3 курс, гр. 34\"",
      "moscow-brick-wall.txt: Петров П.П., АФ, 2 курс, гр. 21 - совпадает"};
  EXPECT_EQ(lines, expected);
  int startedStatus = -1;
  const auto started =
      checkLines(arguments("started.csv"), CheckSetting{VARMIKON_BINARY, ""}, startedStatus);
  // Both checks ran on the same folder with the same arguments apart from the table's name, so
  // equal lines and tables mean that the way of replaying makes no difference here.
  EXPECT_EQ(started, lines);
  EXPECT_EQ(tables.read("in-process.csv"), tables.read("started.csv"));
  // Replays write their OUT in folders of their own, so none may turn up beside the students'
  // files.
  EXPECT_FALSE(folder.exists("OUT"));
}

}  // namespace
}  // namespace varmikon
