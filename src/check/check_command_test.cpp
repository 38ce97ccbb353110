// varmikon-check as the teacher runs it: reports and a class folder on the command line,
// verdict lines, the table, the exit status.

#include "check/check_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

struct CommandResult {
  int status = -1;
  std::vector<std::string> lines;  // standard output, UTF-8
  std::string errors;
};

CommandResult runCheck(const std::vector<std::string>& arguments) {
  const CheckSetting setting{VARMIKON_BINARY, "/nonexistent/share/varmikon"};
  const TerminalCodec codec("UTF-8");
  std::ostringstream out, err;
  CommandResult result;
  result.status = runCheckCommand(arguments, setting, codec, out, err);
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) result.lines.push_back(line);
  result.errors = err.str();
  return result;
}

const std::vector<std::string> kExamples = {"irkutsk-office-aerated-concrete-wall",
                                            "kiev-school-basement-floor", "moscow-brick-wall",
                                            "novosibirsk-cottage-attic"};

// The handed-in reports of the four examples, as NAME.OUT in the folder.
std::vector<std::string> handInExamples(const TempFolder& folder) {
  std::vector<std::string> files;
  for (const std::string& example : kExamples) {
    folder.write(example + ".OUT", exampleReport(example + ".txt"));
    files.push_back(folder.file(example + ".OUT"));
  }
  return files;
}

TEST(CheckCommand, EveryExampleReportIsConsistent) {
  const TempFolder folder;
  std::vector<std::string> arguments = {"--data", VARMIKON_DATA_DIR};
  for (const auto& file : handInExamples(folder)) arguments.push_back(file);
  const CommandResult result = runCheck(arguments);
  EXPECT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.lines.size(), 4u);
  EXPECT_EQ(result.lines[2], folder.file("moscow-brick-wall.OUT") +
                                 ": Петров П.П., АФ, 2 курс, гр. 21 - согласован");
}

// A report handed in under another's student line: both reports carry the line.
TEST(CheckCommand, StudentLineOfAnotherReportIsCaught) {
  const TempFolder folder;
  const std::string kiev = exampleReport("kiev-school-basement-floor.txt");
  const std::string kievStudent = reportLineStarting(kiev, "          Кузьменко");
  folder.write("kiev.OUT", kiev);
  folder.write("copy.OUT", withReportLine(exampleReport("moscow-brick-wall.txt"),
                                          "          Петров", kievStudent));
  const CommandResult result =
      runCheck({"--data", VARMIKON_DATA_DIR, folder.file("kiev.OUT"), folder.file("copy.OUT")});
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.lines.size(), 2u);
  EXPECT_EQ(result.lines[0], folder.file("kiev.OUT") + ": Кузьменко О.Н., СФ, 3 курс, гр. 34 - " +
                                 "не согласован: строка студента: та же в " +
                                 folder.file("copy.OUT"));
  EXPECT_EQ(result.lines[1], folder.file("copy.OUT") + ": Кузьменко О.Н., СФ, 3 курс, гр. 34 - " +
                                 "не согласован: строка студента: та же в " +
                                 folder.file("kiev.OUT"));
}

TEST(CheckCommand, FirstDifferenceOnlyUnlessEveryOneIsAsked) {
  const TempFolder folder;
  // Another city's row: TN, RTR and the heating period no longer follow.
  folder.write("pasted.OUT",
               withReportLine(exampleReport("moscow-brick-wall.txt"), "          │Москва",
                              reportLineStarting(exampleReport("kiev-school-basement-floor.txt"),
                                                 "          │Киев")));
  const CommandResult first = runCheck({"--data", VARMIKON_DATA_DIR, folder.file("pasted.OUT")});
  const CommandResult every =
      runCheck({"-v", "--data", VARMIKON_DATA_DIR, folder.file("pasted.OUT")});
  EXPECT_EQ(first.status, 1);
  ASSERT_EQ(first.lines.size(), 1u);
  ASSERT_EQ(every.lines.size(), 1u);
  EXPECT_NE(first.lines[0].find("; и еще "), std::string::npos) << first.lines[0];
  EXPECT_NE(every.lines[0].find("TN: напечатано -26.0, по расчету -22.0"), std::string::npos)
      << every.lines[0];
  EXPECT_NE(every.lines[0].find("ZOT: напечатано 213, по расчету 187"), std::string::npos)
      << every.lines[0];
}

// A report that ends early agrees with itself as far as it goes, but it is not the whole
// report: status 1, as for any report that is not consistent and complete.
TEST(CheckCommand, ConsistentButIncompleteReportGivesStatus1) {
  const TempFolder folder;
  // Region 5, Баку: the degree-days fall below the tables and the run stops there.
  folder.write(
      "baku.OUT",
      runOnAnswerText(withAnswerLine(exampleAnswers("moscow-brick-wall.txt"), 13, "5")).report);
  const CommandResult result = runCheck({"--data", VARMIKON_DATA_DIR, folder.file("baku.OUT")});
  EXPECT_EQ(result.status, 1) << result.errors;
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_NE(result.lines[0].find("неполный"), std::string::npos) << result.lines[0];
  EXPECT_EQ(result.lines[0].find("не согласован"), std::string::npos) << result.lines[0];
}

TEST(CheckCommand, FileThatIsNoReportGivesStatus2) {
  const TempFolder folder;
  folder.write("notes.txt", "Иванов\r\n");
  const std::vector<std::string> files = handInExamples(folder);
  const CommandResult result = runCheck({"--data", VARMIKON_DATA_DIR, files[0],
                                         folder.file("notes.txt"), folder.file("missing.OUT")});
  EXPECT_EQ(result.status, 2);
  ASSERT_EQ(result.lines.size(), 3u);
  EXPECT_EQ(result.lines[1], folder.file("notes.txt") + ": не отчет программы VARMIKON (строка 1)");
  EXPECT_EQ(result.lines[2], folder.file("missing.OUT") + ": не читается");
}

TEST(CheckCommand, BadCommandLinesGiveStatus2AndAMessage) {
  const std::vector<std::vector<std::string>> commandLines = {
      {}, {"--colour", "OUT"}, {"--data"}, {"--answers", "class", "OUT"}, {"--csv"}};
  for (const auto& arguments : commandLines) {
    const CommandResult result = runCheck(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_NE(result.errors.find("varmikon-check: "), std::string::npos);
    EXPECT_NE(result.errors.find("--help"), std::string::npos);
  }
}

TEST(CheckCommand, HelpAndVersion) {
  const CommandResult help = runCheck({"--help"});
  EXPECT_EQ(help.status, 0);
  ASSERT_FALSE(help.lines.empty());
  EXPECT_EQ(help.lines[0], "Применение:");
  const CommandResult version = runCheck({"--version"});
  EXPECT_EQ(version.status, 0);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_EQ(version.lines[0].rfind("varmikon-check ", 0), 0u);
}

// The class folder: the four examples' answer files with the reports handed in beside
// them, the novosibirsk one as novosibirsk-cottage-attic/OUT.
void makeClassFolder(const TempFolder& folder) {
  for (const std::string& example : kExamples) {
    folder.write(example + ".txt", exampleAnswers(example + ".txt"));
  }
  folder.write("irkutsk-office-aerated-concrete-wall.OUT",
               exampleReport("irkutsk-office-aerated-concrete-wall.txt"));
  folder.write("kiev-school-basement-floor.OUT", exampleReport("kiev-school-basement-floor.txt"));
  std::filesystem::create_directory(folder.file("novosibirsk-cottage-attic"));
  folder.write("novosibirsk-cottage-attic/OUT", exampleReport("novosibirsk-cottage-attic.txt"));
}

TEST(ClassReplay, ReportFromAnotherAnswerFileIsCaught) {
  const TempFolder folder;
  makeClassFolder(folder);
  // Moscow's report, handed in as Kiev's.
  folder.write("kiev-school-basement-floor.OUT", exampleReport("moscow-brick-wall.txt"));
  folder.write("moscow-brick-wall.OUT", exampleReport("moscow-brick-wall.txt"));
  const CommandResult result = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 1) << result.errors;
  ASSERT_EQ(result.lines.size(), 4u);
  EXPECT_EQ(result.lines[0],
            "irkutsk-office-aerated-concrete-wall.txt: Ким Д.С., СФ, 2 курс, гр. 23 - совпадает");
  // The first difference is the student line, right under the banner.
  EXPECT_EQ(result.lines[1],
            "kiev-school-basement-floor.txt: Кузьменко О.Н., СФ, 3 курс, гр. 34 - не совпадает: "
            "строка 30: в отчете \"Петров П.П., АФ, 2 курс, гр. 21\", "
            "при повторе \"Кузьменко О.Н., СФ, 3 курс, гр. 34\"");
  EXPECT_EQ(result.lines[2], "moscow-brick-wall.txt: Петров П.П., АФ, 2 курс, гр. 21 - совпадает");
  EXPECT_EQ(result.lines[3],
            "novosibirsk-cottage-attic.txt: Сидорова А.В., АФ, 3 курс, гр. 32 - совпадает");
}

TEST(ClassReplay, AnswerFileWithoutReportGetsItsKeyResults) {
  const TempFolder folder;
  folder.write("moscow-brick-wall.txt", exampleAnswers("moscow-brick-wall.txt"));
  const CommandResult result = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0],
            "moscow-brick-wall.txt: Петров П.П., АФ, 2 курс, гр. 21 - отчета рядом нет; "
            "AD .06, RTR 1.264, RK 1.555, GSOT 4600, Rэк 1.600, ADU .06");
  // The replay ran elsewhere: the class folder holds what it held.
  EXPECT_FALSE(folder.exists("OUT"));
}

TEST(ClassReplay, RunThatEndsInAnErrorSaysSo) {
  const TempFolder folder;
  folder.write("short.txt", firstAnswerLines(exampleAnswers("moscow-brick-wall.txt"), 18));
  const CommandResult result = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 1);
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0].rfind(
                "short.txt: Петров П.П., АФ, 2 курс, гр. 21 - отчета рядом нет; результатов нет; "
                "прогон окончен с ошибкой: varmikon",
                0),
            0u)
      << result.lines[0];
}

// Lines of two or more characters at the pauses would be commands on a keyboard; from an
// answer file none of them runs.
TEST(ClassReplay, CommandsAtThePausesNeverRun) {
  const TempFolder folder;
  const TempFolder elsewhere;
  std::string answers = exampleAnswers("moscow-brick-wall.txt");
  for (size_t pause : {0, 1, 2, 12, 36}) {
    answers = withAnswerLine(answers, pause,
                             "touch " + elsewhere.file("planted" + std::to_string(pause)));
  }
  folder.write("moscow-brick-wall.txt", answers);
  runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  for (size_t pause : {0, 1, 2, 12, 36}) {
    EXPECT_FALSE(elsewhere.exists("planted" + std::to_string(pause))) << pause;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace varmikon
