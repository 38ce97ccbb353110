// varmikon-check as the teacher runs it: reports and a class folder on the command line,
// verdict lines, the table, the exit status.

#include "check/check_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "check/testing/check_run.h"
#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

struct CommandResult {
  int status = -1;
  std::vector<std::string> lines;  // standard output, UTF-8
  std::string errors;
};

CommandResult runCheck(const std::vector<std::string>& arguments) {
  const CheckRun run = runCheckInProcess(arguments);
  CommandResult result{run.status, {}, run.errors};
  std::istringstream text(run.out);
  for (std::string line; std::getline(text, line);) result.lines.push_back(line);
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

// A line of blanks as long (in characters) as a UTF-8 line.
std::string blanksFor(const std::string& line) {
  std::string blanks;
  for (const char c : line) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) blanks += ' ';
  }
  return blanks;
}

// The verdicts wait for the last report: the first of two under one student line is named
// to the second, a file named twice stays one report, and blank student lines are no one's.
TEST(CheckCommand, SharedStudentLinesAreFoundAmongManyReportsAndInTheTable) {
  const TempFolder folder;
  const std::string kiev = exampleReport("kiev-school-basement-floor.txt");
  const std::string studentLine = reportLineStarting(kiev, "          Кузьменко");
  folder.write("a.OUT", kiev);
  folder.write("b.OUT", kiev);
  folder.write("blank1.OUT", withReportLine(kiev, "          Кузьменко", blanksFor(studentLine)));
  folder.write("blank2.OUT", withReportLine(kiev, "          Кузьменко", blanksFor(studentLine)));
  const CommandResult result =
      runCheck({"--data", VARMIKON_DATA_DIR, "--csv", folder.file("group.csv"),
                folder.file("a.OUT"), folder.file("blank1.OUT"), folder.file("a.OUT"),
                folder.file("blank2.OUT"), folder.file("b.OUT")});
  EXPECT_EQ(result.status, 1) << result.errors;
  const std::string student = "Кузьменко О.Н., СФ, 3 курс, гр. 34 - ";
  const std::string a = folder.file("a.OUT") + ": " + student +
                        "не согласован: строка студента: та же в " + folder.file("b.OUT");
  const std::vector<std::string> expected = {
      a,
      folder.file("blank1.OUT") + ": (строка студента пуста) - согласован",
      a,
      folder.file("blank2.OUT") + ": (строка студента пуста) - согласован",
      folder.file("b.OUT") + ": " + student + "не согласован: строка студента: та же в " +
          folder.file("a.OUT"),
  };
  EXPECT_EQ(result.lines, expected);
  // The table: the header and a row a report, each with its full verdict last.
  const std::string table = folder.read("group.csv");
  std::vector<std::string> rows;
  for (size_t at = 0; at < table.size();) {
    const size_t end = table.find("\r\n", at);
    rows.push_back(table.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(rows.size(), 6u);
  const std::string shared = ",не согласован: строка студента: та же в ";
  EXPECT_TRUE(rows[1].ends_with(shared + folder.file("b.OUT"))) << rows[1];
  EXPECT_TRUE(rows[2].ends_with(",согласован")) << rows[2];
  EXPECT_TRUE(rows[5].ends_with(shared + folder.file("a.OUT"))) << rows[5];
  EXPECT_EQ(rows[1], rows[3]);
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
  EXPECT_EQ(result.lines[1], folder.file("notes.txt") +
                                 ": не отчет программы VARMIKON (строка 1: нет заставки отчета)");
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

// Reports handed in after a conversion: the same as the replay's once it is undone, and
// a converted one that differs still differs.
TEST(ClassReplay, ConvertedReportIsComparedWithItsConversionUndone) {
  const TempFolder folder;
  makeClassFolder(folder);
  const auto toLf = [](std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
      text.erase(at, 1);
    }
    return text;
  };
  folder.write("irkutsk-office-aerated-concrete-wall.OUT",
               toLf(cp866ToUtf8(exampleReport("irkutsk-office-aerated-concrete-wall.txt"))));
  folder.write("kiev-school-basement-floor.OUT",
               "\xEF\xBB\xBF" + cp866ToUtf8(exampleReport("moscow-brick-wall.txt")));
  const CommandResult result = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 1) << result.errors;
  ASSERT_EQ(result.lines.size(), 4u);
  EXPECT_EQ(result.lines[0],
            "irkutsk-office-aerated-concrete-wall.txt: Ким Д.С., СФ, 2 курс, гр. 23 - "
            "преобразован (из UTF-8, концы строк LF), совпадает");
  EXPECT_EQ(result.lines[1],
            "kiev-school-basement-floor.txt: Кузьменко О.Н., СФ, 3 курс, гр. 34 - "
            "преобразован (из UTF-8 с BOM), не совпадает: "
            "строка 30: в отчете \"Петров П.П., АФ, 2 курс, гр. 21\", "
            "при повторе \"Кузьменко О.Н., СФ, 3 курс, гр. 34\"");
}

// A report checked on its own says how it was converted before its verdict.
TEST(CheckCommand, ConvertedReportSaysHowBeforeItsVerdict) {
  const TempFolder folder;
  folder.write("petrov.OUT", cp866ToUtf8(exampleReport("moscow-brick-wall.txt")));
  const CommandResult result = runCheck({"--data", VARMIKON_DATA_DIR, folder.file("petrov.OUT")});
  EXPECT_EQ(result.status, 0) << result.errors;
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0], folder.file("petrov.OUT") +
                                 ": Петров П.П., АФ, 2 курс, гр. 21 - преобразован (из UTF-8), "
                                 "согласован");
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

// The class runs in one folder: a run that ends before its report sees nothing of the
// report the run before it wrote there.
TEST(ClassReplay, EachRunStartsWithoutTheReportOfTheOneBefore) {
  const TempFolder folder;
  folder.write("a.txt", exampleAnswers("moscow-brick-wall.txt"));
  folder.write("b.txt", "");
  const CommandResult result = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
  ASSERT_EQ(result.lines.size(), 2u) << result.errors;
  EXPECT_EQ(result.lines[1].rfind(
                "b.txt: (нет отчета) - отчета рядом нет; результатов нет; прогон окончен с "
                "ошибкой: varmikon: ввод закончился",
                0),
            0u)
      << result.lines[1];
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

// Students' files that lead out of what they handed in, and files no report can be. Each
// is named in its line and skipped; nothing of what lies behind a link is shown.
struct HandedInTraps {
  TempFolder folder;
  TempFolder elsewhere;  // a private report and a private folder outside the class
  HandedInTraps() {
    elsewhere.write("private.OUT", exampleReport("novosibirsk-cottage-attic.txt"));
    std::filesystem::create_directory(elsewhere.file("d"));
    elsewhere.write("d/OUT", exampleReport("novosibirsk-cottage-attic.txt"));
  }
  void linkFile(const std::string& target, const std::string& name) const {
    std::filesystem::create_symlink(target, folder.file(name));
  }
  void linkFolder(const std::string& name) const {
    std::filesystem::create_directory_symlink(elsewhere.file("d"), folder.file(name));
  }
};

// Nothing behind the links may be on the screen or in the table: the private report's
// student, /etc/passwd's first field.
void expectNothingFromOutside(const std::string& text) {
  EXPECT_EQ(text.find("Сидорова"), std::string::npos) << text;
  EXPECT_EQ(text.find("root"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
}

std::string joinedLines(const CommandResult& result) {
  std::string text;
  for (const std::string& line : result.lines) text += line + "\n";
  return text;
}

const std::string kLinkSkipped =
    ": пропущен: символическая ссылка, а по ссылкам сданные файлы не читаются";
const std::string kFolderLinkSkipped =
    ": пропущен: папка - символическая ссылка, а по ссылкам сданные файлы не читаются";
const std::string kNotRegularSkipped = ": пропущен: не обычный файл (папка, канал или устройство)";

TEST(CheckCommand, LinksFifosAndDevicesAmongTheReportsAreNamedAndSkipped) {
  const HandedInTraps traps;
  const TempFolder& folder = traps.folder;
  folder.write("moscow.OUT", exampleReport("moscow-brick-wall.txt"));
  std::filesystem::create_directory(folder.file("kim"));
  folder.write("kim/OUT", exampleReport("irkutsk-office-aerated-concrete-wall.txt"));
  traps.linkFile(traps.elsewhere.file("private.OUT"), "ivanov.OUT");
  traps.linkFile("/etc/passwd", "passwd.OUT");
  traps.linkFolder("petrov");
  ASSERT_EQ(::mkfifo(folder.file("fifo.OUT").c_str(), 0600), 0);
  const CommandResult result = runCheck(
      {"--data", VARMIKON_DATA_DIR, "--csv", folder.file("group.csv"), folder.file("moscow.OUT"),
       folder.file("kim/OUT"), folder.file("ivanov.OUT"), folder.file("passwd.OUT"),
       folder.file("petrov/OUT"), folder.file("fifo.OUT"), "/dev/zero"});
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> expected = {
      folder.file("moscow.OUT") + ": Петров П.П., АФ, 2 курс, гр. 21 - согласован",
      folder.file("kim/OUT") + ": Ким Д.С., СФ, 2 курс, гр. 23 - согласован",
      folder.file("ivanov.OUT") + kLinkSkipped,
      folder.file("passwd.OUT") + kLinkSkipped,
      folder.file("petrov/OUT") + kFolderLinkSkipped,
      folder.file("fifo.OUT") + kNotRegularSkipped,
      "/dev/zero" + kNotRegularSkipped,
  };
  EXPECT_EQ(result.lines, expected);
  expectNothingFromOutside(joinedLines(result) + folder.read("group.csv"));
}

// A name that would move the cursor or clear the screen is not shown as it is.
TEST(CheckCommand, ReportWithAControlCharacterInItsNameIsSkippedAndShownWithoutIt) {
  const TempFolder folder;
  folder.write("a\x1b[2J.OUT", exampleReport("moscow-brick-wall.txt"));
  const CommandResult result = runCheck({"--data", VARMIKON_DATA_DIR, folder.file("a\x1b[2J.OUT")});
  EXPECT_EQ(result.status, 2);
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0],
            folder.file("a?[2J.OUT") +
                ": пропущен: в имени управляющие символы или знаки не в кодировке терминала");
}

// A carriage return inside the student line would let the report write over its own
// verdict on the screen.
TEST(CheckCommand, LineEndsInsideAReportsLineStayOnItsOwnLine) {
  const TempFolder folder;
  const std::string& report = exampleReport("moscow-brick-wall.txt");
  std::string forged = reportLineStarting(report, "          Петров П.П.");
  // As many characters as the name it stands for, so the line keeps its width.
  forged.replace(forged.find("Петров П.П."), std::string("Петров П.П.").size(), "Петров\rОК: ");
  folder.write("forged.OUT", withReportLine(report, "          Петров П.П.", forged));
  const CommandResult result = runCheck({"--data", VARMIKON_DATA_DIR, folder.file("forged.OUT")});
  ASSERT_EQ(result.lines.size(), 1u);
  EXPECT_EQ(result.lines[0].find('\r'), std::string::npos);
  EXPECT_EQ(result.lines[0].rfind(folder.file("forged.OUT") + ": Петров?ОК: ", 0), 0u)
      << result.lines[0];
}

TEST(ClassReplay, LinksFifosAndOddNamesInTheClassFolderAreSkippedEachWithItsLine) {
  const HandedInTraps traps;
  const TempFolder& folder = traps.folder;
  folder.write("moscow.txt", exampleAnswers("moscow-brick-wall.txt"));
  folder.write("moscow.OUT", exampleReport("moscow-brick-wall.txt"));
  folder.write("ivanov.txt", exampleAnswers("kiev-school-basement-floor.txt"));
  traps.linkFile(traps.elsewhere.file("private.OUT"), "ivanov.OUT");
  folder.write("petrov.txt", exampleAnswers("irkutsk-office-aerated-concrete-wall.txt"));
  traps.linkFolder("petrov");
  traps.linkFile("/etc/passwd", "shadow.txt");
  traps.linkFile("/dev/zero", "zero.txt");
  ASSERT_EQ(::mkfifo(folder.file("fifo.txt").c_str(), 0600), 0);
  folder.write("esc\x1b[2J.txt", exampleAnswers("moscow-brick-wall.txt"));
  const CommandResult result = runCheck(
      {"--answers", folder.path(), "--data", VARMIKON_DATA_DIR, "--csv", folder.file("group.csv")});
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> expected = {
      "esc?[2J.txt: пропущен: в имени управляющие символы или знаки не в кодировке терминала",
      "fifo.txt" + kNotRegularSkipped,
      "ivanov.OUT" + kLinkSkipped,
      "ivanov.txt: Кузьменко О.Н., СФ, 3 курс, гр. 34 - отчета рядом нет; "
      "AD .10, RTR 2.299, RK 2.467, GSOT 3571, Rэк 1.900, ADU .10",
      "moscow.txt: Петров П.П., АФ, 2 курс, гр. 21 - совпадает",
      "petrov" + kFolderLinkSkipped,
      "petrov.txt: Ким Д.С., СФ, 2 курс, гр. 23 - отчета рядом нет; "
      "AD .28, RTR 1.405, RK 1.433, GSOT 6455, Rэк 1.800, ADU .36",
      "shadow.txt" + kLinkSkipped,
      "zero.txt" + kLinkSkipped,
  };
  EXPECT_EQ(result.lines, expected);
  expectNothingFromOutside(joinedLines(result) + folder.read("group.csv"));
}

// A class folder in which nothing can be replayed is no class checked.
TEST(ClassReplay, FolderWithNothingToReplayGivesStatus2AndALine) {
  const std::vector<std::pair<const char*, void (*)(const TempFolder&)>> folders = {
      {"empty", [](const TempFolder&) {}},
      {"notes only", [](const TempFolder& f) { f.write("notes.md", "-"); }},
      {"a FIFO only",
       [](const TempFolder& f) { ASSERT_EQ(::mkfifo(f.file("a.txt").c_str(), 0600), 0); }},
      {"a link to /dev/zero only",
       [](const TempFolder& f) { std::filesystem::create_symlink("/dev/zero", f.file("a.txt")); }},
  };
  for (const auto& [what, make] : folders) {
    const TempFolder folder;
    make(folder);
    const CommandResult result =
        runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR});
    EXPECT_EQ(result.status, 2) << what;
    EXPECT_EQ(result.errors, "varmikon-check: в папке " + folder.path() +
                                 " нет ни одного файла ответов ИМЯ.txt, который можно прогнать\n")
        << what;
  }
}

// --csv with the table's name forgotten takes the first report for it: the report stays
// as it was, and nothing is checked.
TEST(CheckCommand, TableIsNeverWrittenOverAReportOrAFileOfAnotherKind) {
  const TempFolder folder;
  const TempFolder elsewhere;
  const std::string moscow = exampleReport("moscow-brick-wall.txt");
  folder.write("moscow.OUT", moscow);
  folder.write("empty.OUT", "");  // a run that ended at the title screens
  folder.write("notes.txt", "заметки");
  std::filesystem::create_symlink(elsewhere.file("target.csv"), folder.file("link.csv"));
  std::filesystem::create_hard_link(folder.file("empty.OUT"), folder.file("hard.csv"));
  const std::string notATable =
      " не записана: файл уже есть и это не таблица varmikon-check; "
      "укажите другое имя или удалите его\n";
  const std::string oneOfThem =
      " не записана: это один из проверяемых файлов; укажите имя файла таблицы\n";
  const struct {
    std::string table;
    std::string report;
    std::string why;
  } cases[] = {
      {"moscow.OUT", "moscow.OUT", notATable},
      {"notes.txt", "moscow.OUT", notATable},
      {"empty.OUT", "empty.OUT", oneOfThem},
      {"hard.csv", "empty.OUT", oneOfThem},
      {"link.csv", "moscow.OUT",
       " не записана: это символическая ссылка, а таблица по ссылке не пишется\n"},
  };
  for (const auto& each : cases) {
    const CommandResult result = runCheck(
        {"--data", VARMIKON_DATA_DIR, "--csv", folder.file(each.table), folder.file(each.report)});
    EXPECT_EQ(result.status, 2) << each.table;
    EXPECT_TRUE(result.lines.empty()) << each.table;
    EXPECT_EQ(result.errors, "varmikon-check: таблица " + folder.file(each.table) + each.why);
  }
  EXPECT_EQ(folder.read("moscow.OUT"), moscow);
  EXPECT_EQ(folder.read("empty.OUT"), "");
  EXPECT_EQ(folder.read("notes.txt"), "заметки");
  EXPECT_FALSE(elsewhere.exists("target.csv"));
}

TEST(CheckCommand, TableOfAnEarlierCheckIsWrittenAnew) {
  const TempFolder folder;
  folder.write("moscow.OUT", exampleReport("moscow-brick-wall.txt"));
  const std::vector<std::string> arguments = {"--data", VARMIKON_DATA_DIR, "--csv",
                                              folder.file("group.csv"), folder.file("moscow.OUT")};
  ASSERT_EQ(runCheck(arguments).status, 0);
  const std::string first = folder.read("group.csv");
  folder.write("group.csv", first + first);
  EXPECT_EQ(runCheck(arguments).status, 0);
  EXPECT_EQ(folder.read("group.csv"), first);
}

// The table of a replay holds what the student handed in; the verdict is the replay's.
TEST(ClassReplay, TableGivesTheHandedInReportsValuesWithTheReplaysVerdict) {
  const TempFolder folder;
  folder.write("moscow.txt", exampleAnswers("moscow-brick-wall.txt"));
  std::string edited = exampleReport("moscow-brick-wall.txt");
  const size_t adu = edited.find("ADU=  .06");
  ASSERT_NE(adu, std::string::npos);
  edited.replace(adu, 9, "ADU=  .08");
  folder.write("moscow.OUT", edited);
  const CommandResult result = runCheck(
      {"--answers", folder.path(), "--data", VARMIKON_DATA_DIR, "--csv", folder.file("group.csv")});
  EXPECT_EQ(result.status, 1);
  const std::string table = folder.read("group.csv");
  const std::string row = table.substr(table.find("\r\n") + 2);
  EXPECT_EQ(row.rfind("moscow.txt,", 0), 0u) << row;
  EXPECT_NE(row.find(",1.600,.08,\"не совпадает: строка "), std::string::npos) << row;

  // The forgotten table name again: the handed-in report is no table.
  const CommandResult refused = runCheck({"--answers", folder.path(), "--data", VARMIKON_DATA_DIR,
                                          "--csv", folder.file("moscow.OUT")});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(refused.lines.empty());
  EXPECT_EQ(folder.read("moscow.OUT"), edited);
}

// --data DIR: every file from DIR, and every error names DIR.
TEST(CheckCommand, DataFolderErrorsNameTheFolder) {
  const TempFolder folder;
  const TempFolder data;
  folder.write("moscow.OUT", exampleReport("moscow-brick-wall.txt"));
  folder.write("moscow.txt", exampleAnswers("moscow-brick-wall.txt"));
  for (const char* name : {"BASE1", "BASE2", "BASE10"}) {
    data.write(name, readWholeFile(std::string(VARMIKON_DATA_DIR) + "/" + name));
  }
  const std::string missing =
      "varmikon-check: в папке данных " + data.path() + " нет файла данных BASE3\n";
  const CommandResult check = runCheck({"--data", data.path(), folder.file("moscow.OUT")});
  EXPECT_EQ(check.status, 2);
  EXPECT_EQ(check.errors, missing);
  const CommandResult replay = runCheck({"--data", data.path(), "--answers", folder.path()});
  EXPECT_EQ(replay.status, 2);
  EXPECT_EQ(replay.errors, missing);

  data.write("BASE3", "\r\n");
  const CommandResult shortFile = runCheck({"--data", data.path(), folder.file("moscow.OUT")});
  EXPECT_EQ(shortFile.status, 2);
  EXPECT_EQ(shortFile.errors.rfind(
                "varmikon-check: папка данных " + data.path() + ": файл данных BASE3 ", 0),
            0u)
      << shortFile.errors;
}

}  // namespace
}  // namespace varmikon
