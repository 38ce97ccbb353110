// Every way a run can fail, on the real program in a working folder with the shipped data:
// the exit status, the one error line, and a report holding exactly the lines written
// before the failure, each ending in CR LF.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"
#include "control/testing/process_run.h"
#include "control/testing/road_of_one_run.h"

namespace varmikon {
namespace {

int countLines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// Every line feed has its carriage return, and nothing follows the last line end.
bool wholeCrLfLines(const std::string& text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
    if (at == 0 || text[at - 1] != '\r') return false;
  }
  return text.empty() || text.back() == '\n';
}

int countErrorLines(const std::string& errors) { return countLines(errors); }

// The error line names the question or the pause by its words, without markers or frames.
void expectQuestionInItsOwnWords(const std::string& errors, const std::string& what) {
  const bool named = errors.find("(вопрос \"") != std::string::npos ||
                     errors.find("(пауза \"") != std::string::npos;
  EXPECT_TRUE(named) << what << ": " << errors;
  for (const char* foreign : {"*?*", "│", "║", "┌", "└", "╔", "╚"}) {
    EXPECT_EQ(errors.find(foreign), std::string::npos) << what << ": " << errors;
  }
}

class FailurePaths : public testing::Test {
 protected:
  // Runs the program on these answers in the fixture's folder with the shipped data.
  ProcessResult run(const std::string& answers) { return runProgramProcess(folder.path(), answers); }

  // The report is the first `lines` lines of the complete report of the road.
  void expectReportBefore(int lines, const std::string& what) {
    const std::string report = folder.read("OUT");
    EXPECT_TRUE(wholeCrLfLines(report)) << what;
    EXPECT_EQ(countLines(report), lines) << what;
    EXPECT_EQ(roadReport().compare(0, report.size(), report), 0) << what;
  }

  void SetUp() override { copyShippedData(folder.path()); }

  TempFolder folder;
};

TEST_F(FailurePaths, CompleteRunForReference) {
  const ProcessResult result = run(roadAnswers());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  expectReportBefore(kRoadReportLines, "complete run");
}

// Every read but the last: the closing screen's pause has its own test.
TEST_F(FailurePaths, EndOfInputAtEveryPromptBeforeTheClosingPause) {
  const auto& road = roadOfOneRun();
  for (size_t k = 0; k + 1 < road.size(); ++k) {
    const ProcessResult result = run(roadAnswers(k));
    EXPECT_EQ(result.status, 1) << road[k].question;
    EXPECT_EQ(countErrorLines(result.errors), 1) << result.errors;
    EXPECT_NE(result.errors.find("ввод закончился"), std::string::npos)
        << road[k].question << ": " << result.errors;
    expectQuestionInItsOwnWords(result.errors, road[k].question);
    expectReportBefore(road[k].reportLinesBefore, road[k].question);
  }
}

// The report is complete and closed when the closing screen waits, so an answer file that
// stops there has done all it can; one that stops a line earlier has not.
TEST_F(FailurePaths, AnswersEndingAtTheClosingPause) {
  const size_t lines = roadOfOneRun().size();
  struct Ending {
    size_t answers;
    int status;
    int reportLines;
  };
  const Ending endings[] = {
      {lines, 0, kRoadReportLines},                          // with its last empty line
      {lines - 1, 0, kRoadReportLines},                      // without it
      {lines - 2, 1, roadOfOneRun()[lines - 2].reportLinesBefore},  // one line earlier
  };
  for (const Ending& ending : endings) {
    const std::string what = std::to_string(ending.answers) + " answers";
    const ProcessResult result = run(roadAnswers(ending.answers));
    EXPECT_EQ(result.status, ending.status) << what;
    EXPECT_EQ(countErrorLines(result.errors), ending.status) << what << ": " << result.errors;
    expectReportBefore(ending.reportLines, what);
  }
}

TEST_F(FailurePaths, BadNumberAtEveryNumberPrompt) {
  const auto& road = roadOfOneRun();
  const std::vector<std::pair<std::string, std::string>> badWhole = {
      {"1.5", "не целое число"},
      {"да", "не целое число"},
      {"99999999999", "целое число вне допустимых пределов"}};
  const std::vector<std::pair<std::string, std::string>> badReal = {
      {"1e", "не число"},
      {"да", "не число"},
      {"1e39", "число вне допустимых пределов"}};
  for (size_t k = 0; k < road.size(); ++k) {
    if (road[k].kind != RoadAnswer::Kind::Whole && road[k].kind != RoadAnswer::Kind::Real) continue;
    const auto& cases = road[k].kind == RoadAnswer::Kind::Whole ? badWhole : badReal;
    for (const auto& [typed, reason] : cases) {
      const ProcessResult result = run(roadAnswers(k) + typed + "\n");
      const std::string what = std::string(road[k].question) + " <- " + typed;
      EXPECT_EQ(result.status, 1) << what;
      EXPECT_EQ(countErrorLines(result.errors), 1) << what << ": " << result.errors;
      EXPECT_NE(result.errors.find("ответ \"" + typed + "\" - " + reason), std::string::npos)
          << what << ": " << result.errors;
      expectQuestionInItsOwnWords(result.errors, what);
      expectReportBefore(road[k].reportLinesBefore, what);
    }
  }
}

// A data or template file missing, one line too short, or with a field that is no number.
struct DataFault {
  const char* file;
  enum class Fault { Missing, OneLineShort, NotANumber } fault;
  int line;           // the line made bad (NotANumber)
  int column;         // first column of the field made bad
  int linesBefore;    // report lines before the failure
  const char* named;  // what the error line names
};

std::string withoutLastLine(const std::string& text) {
  const size_t end = text.rfind('\n', text.size() - 2);
  return text.substr(0, end + 1);
}

std::string withField(const std::string& text, int line, int column, const std::string& field) {
  size_t start = 0;
  for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
  std::string changed = text;
  changed.replace(start + static_cast<size_t>(column - 1), field.size(), field);
  return changed;
}

TEST_F(FailurePaths, DataAndTemplateFiles) {
  using F = DataFault::Fault;
  // The lists are shown after the banner (29 lines); the templates are read when the region,
  // room and materials sections are written, after the lines that come before them there.
  const DataFault faults[] = {
      {"BASE1", F::Missing, 0, 0, 29, "нет файла данных BASE1"},
      {"BASE1", F::OneLineShort, 0, 0, 29, "BASE1 кончается после строки 59, а нужна строка 60"},
      {"BASE1", F::NotANumber, 20, 33, 29, "BASE1, строка 20, колонки 33-35"},
      {"BASE1", F::NotANumber, 60, 57, 29, "BASE1, строка 60, колонки 57-59"},
      {"BASE2", F::Missing, 0, 0, 29, "нет файла данных BASE2"},
      {"BASE2", F::OneLineShort, 0, 0, 29, "BASE2 кончается после строки 36, а нужна строка 37"},
      {"BASE2", F::NotANumber, 10, 90, 29, "BASE2, строка 10, колонки 90-93"},
      {"BASE3", F::Missing, 0, 0, 29, "нет файла данных BASE3"},
      {"BASE3", F::OneLineShort, 0, 0, 29, "BASE3 кончается после строки 69, а нужна строка 70"},
      {"BASE3", F::NotANumber, 12, 44, 29, "BASE3, строка 12, колонки 44-47"},
      {"BASE3", F::NotANumber, 70, 51, 29, "BASE3, строка 70, колонки 51-56"},
      {"BASE10", F::Missing, 0, 0, 31, "нет файла данных BASE10"},
      {"BASE10", F::OneLineShort, 0, 0, 47, "BASE10 кончается после строки 15, а нужна строка 16"},
      {"BASE20", F::Missing, 0, 0, 50, "нет файла данных BASE20"},
      {"BASE20", F::OneLineShort, 0, 0, 61, "BASE20 кончается после строки 10, а нужна строка 11"},
      {"BASE30", F::Missing, 0, 0, 69, "нет файла данных BASE30"},
      {"BASE30", F::OneLineShort, 0, 0, 81, "BASE30 кончается после строки 7, а нужна строка 8"},
  };
  for (const auto& fault : faults) {
    copyShippedData(folder.path());
    const std::string original = folder.read(fault.file);
    if (fault.fault == F::Missing) std::filesystem::remove(folder.file(fault.file));
    if (fault.fault == F::OneLineShort) folder.write(fault.file, withoutLastLine(original));
    if (fault.fault == F::NotANumber) {
      folder.write(fault.file, withField(original, fault.line, fault.column, "x"));
    }
    const ProcessResult result = run(roadAnswers());
    const std::string what = std::string(fault.file) + " " + fault.named;
    EXPECT_EQ(result.status, 1) << what;
    EXPECT_EQ(countErrorLines(result.errors), 1) << what << ": " << result.errors;
    EXPECT_NE(result.errors.find(fault.named), std::string::npos) << what << ": " << result.errors;
    expectReportBefore(fault.linesBefore, what);
  }
}

// A data file that is not there as a file, or not plain text of code page 866 with blanks
// between its columns: each ends the run at its first read with its own line.
struct DataFileShape {
  const char* what;
  const char* file;
  void (*make)(const TempFolder& folder, const std::string& original);
  int linesBefore;
  const char* named;
};

void replaceField(const TempFolder& folder, const std::string& name, const std::string& text,
                  int line, int column, const std::string& field) {
  folder.write(name, withField(text, line, column, field));
}

TEST_F(FailurePaths, DataFilesThatAreNoPlainCodePage866Text) {
  const DataFileShape shapes[] = {
      {"a folder", "BASE2",
       [](const TempFolder& f, const std::string&) {
         std::filesystem::remove(f.file("BASE2"));
         std::filesystem::create_directory(f.file("BASE2"));
       },
       29, "файл данных BASE2 в рабочей папке - папка, а не файл"},
      {"a link loop", "BASE3",
       [](const TempFolder& f, const std::string&) {
         std::filesystem::remove(f.file("BASE3"));
         std::filesystem::create_symlink("BASE3", f.file("BASE3"));
       },
       29, "файл данных BASE3 - символическая ссылка, которая ведет по кругу"},
      {"a tab before a zone digit", "BASE1",
       [](const TempFolder& f, const std::string& text) { replaceField(f, "BASE1", text, 20, 66, "\t"); },
       29, "в файле данных BASE1, строка 20, колонка 66, стоит символ табуляции"},
      {"BASE1 in UTF-8", "BASE1",
       [](const TempFolder& f, const std::string& text) { f.write("BASE1", cp866ToUtf8(text)); },
       29, "iconv -f UTF-8 -t CP866 BASE1 > BASE1.cp866 && mv BASE1.cp866 BASE1"},
      {"BASE10 in UTF-8", "BASE10",
       [](const TempFolder& f, const std::string& text) { f.write("BASE10", cp866ToUtf8(text)); },
       31, "iconv -f UTF-8 -t CP866 BASE10 > BASE10.cp866 && mv BASE10.cp866 BASE10"},
      {"BASE3 with a byte-order mark", "BASE3",
       [](const TempFolder& f, const std::string& text) {
         f.write("BASE3", "\xEF\xBB\xBF" + cp866ToUtf8(text));
       },
       29, "tail -c +4 BASE3 | iconv -f UTF-8 -t CP866 > BASE3.cp866 && mv BASE3.cp866 BASE3"},
  };
  for (const auto& shape : shapes) {
    copyShippedData(folder.path());
    shape.make(folder, folder.read(shape.file));
    const ProcessResult result = run(roadAnswers());
    EXPECT_EQ(result.status, 1) << shape.what;
    EXPECT_EQ(countErrorLines(result.errors), 1) << shape.what << ": " << result.errors;
    EXPECT_NE(result.errors.find(shape.named), std::string::npos) << shape.what << ": " << result.errors;
    expectReportBefore(shape.linesBefore, shape.what);
    std::filesystem::remove_all(folder.file(shape.file));
  }
}

TEST_F(FailurePaths, MissingDataFileIsNotCreated) {
  std::filesystem::remove(folder.file("BASE20"));
  EXPECT_EQ(run(roadAnswers()).status, 1);
  EXPECT_FALSE(folder.exists("BASE20"));
  // A second run still finds it missing, not empty.
  const ProcessResult again = run(roadAnswers());
  EXPECT_NE(again.errors.find("в рабочей папке нет файла данных BASE20"), std::string::npos) << again.errors;
}

TEST_F(FailurePaths, UnreadableDataFile) {
  std::filesystem::permissions(folder.file("BASE2"), std::filesystem::perms::none);
  ProcessResult result;
  if (geteuid() == 0) {
    // The superuser reads any file: the run goes as a user without privileges, which needs
    // the folder open to it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    result = runCommandProcess({VARMIKON_BINARY}, folder.path(), roadAnswers(), kNobody);
    if (result.status == 126) GTEST_SKIP() << "no way here to drop the superuser's privileges";
  } else {
    result = run(roadAnswers());
  }
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countErrorLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("файл данных BASE2 нельзя прочитать"), std::string::npos)
      << result.errors;
  expectReportBefore(29, "unreadable BASE2");
}

// Makes a folder unwritable for the test's run, also for the superuser, whom permissions do
// not stop: then the folder is made immutable, where the file system allows it.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(const std::string& path) : path_(path) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_exec);
    if (geteuid() == 0) {
      immutable_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
  }
  ~UnwritableFolder() {
    if (immutable_) (void)std::system(("chattr -i '" + path_ + "'").c_str());
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
  bool holds() const { return geteuid() != 0 || immutable_; }

 private:
  std::string path_;
  bool immutable_ = false;
};

TEST_F(FailurePaths, ReportInAReadOnlyFolder) {
  const UnwritableFolder readOnly(folder.path());
  if (!readOnly.holds()) GTEST_SKIP() << "no way here to keep the superuser out of a folder";
  const ProcessResult result = run(roadAnswers());
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("OUT не удается создать"), std::string::npos) << result.errors;
}

TEST_F(FailurePaths, ReportWhoseWritesFail) {
  // A file size limit of 4 KB stands for a full disk; the screen output fails with it.
  const ProcessResult result = runCommandProcess(
      {"sh", "-c", "ulimit -f 8 && trap '' XFSZ && exec \"$0\"", VARMIKON_BINARY}, folder.path(),
      roadAnswers());
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countErrorLines(result.errors), 1) << result.errors;
  EXPECT_NE(result.errors.find("OUT не удается записать"), std::string::npos) << result.errors;
}

TEST_F(FailurePaths, MegabyteAnswerLines) {
  const std::string huge(1 << 20, 'x');
  const auto& road = roadOfOneRun();
  // As the student line it is cut to 80 characters and the run goes on.
  std::string answers = roadAnswers(9) + huge + "\n" + roadAnswers().substr(roadAnswers(10).size());
  ProcessResult result = run(answers);
  EXPECT_EQ(result.status, 0) << result.errors;
  const std::string report = folder.read("OUT");
  EXPECT_NE(report.find(std::string(10, ' ') + std::string(80, 'x') + "\r\n"), std::string::npos);
  EXPECT_EQ(report.find(std::string(81, 'x')), std::string::npos);
  // As a number it is refused with a short error line.
  result = run(roadAnswers(13) + huge + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(countErrorLines(result.errors), 1);
  EXPECT_LT(result.errors.size(), 300u);
  expectReportBefore(road[13].reportLinesBefore, "huge region number");
}

TEST_F(FailurePaths, ControlBytesAndBadEncodingInAText) {
  const std::string typed = std::string("Ив\0а\x01н\x1b", 11) + "\xff\xfe" + "ов";
  const std::string answers =
      roadAnswers(9) + typed + "\n" + roadAnswers().substr(roadAnswers(10).size());
  const ProcessResult result = run(answers);
  EXPECT_EQ(result.status, 0) << result.errors;
  // In code page 866: И в ? а ? н ? ? ? о в, then blanks to 80.
  const std::string expected = std::string(10, ' ') + "\x88\xa2?\xa0?\xad???\xae\xa2" +
                               std::string(69, ' ') + "\r\n";
  EXPECT_NE(folder.read("OUT").find(expected), std::string::npos);
}

TEST_F(FailurePaths, ControlBytesAtANumberPrompt) {
  const auto& road = roadOfOneRun();
  const ProcessResult result = run(roadAnswers(13) + std::string("1\0" "2", 3) + "\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.errors.find("не целое число"), std::string::npos) << result.errors;
  expectReportBefore(road[13].reportLinesBefore, "NUL in a region number");
}

// The road's answers saved by an editor in UTF-16, in each form iconv writes: refused at the
// first line or two with the command that converts them, and an earlier report left as it was.
TEST_F(FailurePaths, AnswersInUtf16AreRefusedWithTheCommandThatConvertsThem) {
  struct Form {
    const char* written;  // the encoding iconv writes the answers in
    const char* named;    // the encoding the error line's command reads them as
  };
  for (const Form form : {Form{"UTF-16", "UTF-16"}, Form{"UTF-16LE", "UTF-16LE"},
                          Form{"UTF-16BE", "UTF-16BE"}}) {
    const ProcessResult converted = runCommandProcess(
        {"iconv", "-f", "UTF-8", "-t", form.written}, folder.path(), roadAnswers());
    ASSERT_EQ(converted.status, 0) << converted.errors;
    folder.write("OUT", "an earlier report\r\n");
    const ProcessResult result = run(converted.output);
    EXPECT_EQ(result.status, 1) << form.written;
    EXPECT_EQ(countErrorLines(result.errors), 1) << form.written << ": " << result.errors;
    EXPECT_NE(result.errors.find("varmikon: файл ответов записан в UTF-16"), std::string::npos)
        << form.written << ": " << result.errors;
    EXPECT_NE(result.errors.find(std::string("iconv -f ") + form.named +
                                 " -t UTF-8 answers.txt > answers-utf8.txt"),
              std::string::npos)
        << form.written << ": " << result.errors;
    EXPECT_EQ(folder.read("OUT"), "an earlier report\r\n") << form.written;
  }
}

}  // namespace
}  // namespace varmikon
