#include "check/check_command.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "check/check_options.h"
#include "check/class_replay.h"
#include "check/csv_writer.h"
#include "check/program_run.h"
#include "check/whole_file.h"
#include "review/reference_data.h"
#include "review/report_check.h"
#include "report/report_reader.h"
#include "review/verdict_line.h"
#include "codepage/cp866.h"
#include "failure/check_lines.h"
#include "files/data_location.h"
#include "screens/program_version.h"

namespace varmikon {
namespace {

constexpr const char* kHelp = R"(Применение:
  varmikon-check [--data ПАПКА] [--csv ФАЙЛ] [-v] ОТЧЕТ...
  varmikon-check --answers ПАПКА [--data ПАПКА] [--csv ФАЙЛ]

Проверяет сданные отчеты OUT программы VARMIKON: пересчитывает результаты по
исходным данным самого отчета и сверяет строки города, помещения и материалов
с файлами BASE1-BASE3. С --answers прогоняет каждый файл ответов ИМЯ.txt папки
группы через программу во временной папке и сравнивает отчет с ИМЯ.OUT или
ИМЯ/OUT рядом с ним.

  --data ПАПКА   файлы данных BASE1 ... BASE30 (иначе рабочая папка, иначе
                 установленные вместе с программой)
  --csv ФАЙЛ     таблица для журнала: строка на отчет, UTF-8
  -v             все расхождения, а не только первое
  --help         эта справка
  --version      версия

Код выхода: 0 - все отчеты согласованы и полны, 1 - есть иные, 2 - файл не
отчет программы или не читается, ошибка в командной строке.
)";

// Output in the user's encoding; texts are code page 866 inside.
class Printer {
 public:
  Printer(const TerminalCodec& codec, std::ostream& out, std::ostream& err)
      : codec_(codec), out_(out), err_(err) {}

  void line(const std::string& cp866) { out_ << codec_.messageToTerminal(cp866) << '\n'; }
  void error(const std::string& cp866) {
    err_ << codec_.messageToTerminal(cp("varmikon-check: ") + cp866) << '\n';
  }
  // A file's name as given, for a line in code page 866.
  std::string name(const std::string& given) const { return codec_.fromTerminal(given); }
  void text(const std::string& terminalText) { out_ << terminalText; }

 private:
  const TerminalCodec& codec_;
  std::ostream& out_;
  std::ostream& err_;
};

bool holdsData(const std::string& folder) {
  return !folder.empty() &&
         std::filesystem::is_regular_file(std::filesystem::path(folder) / "BASE1");
}

// --data, else the working folder, whose files the installed ones stand in for where it has
// none, as for the program; nothing when neither holds the data.
std::optional<std::string> dataFolderFor(const CheckOptions& options, const CheckSetting& setting) {
  if (options.dataFolder) return options.dataFolder;
  if (holdsData(".") || holdsData(setting.installedData)) return std::string(".");
  return std::nullopt;
}

// The copy of a data file that the program would read for a run from `folder`.
std::string dataFilePath(const std::string& folder, const CheckSetting& setting,
                         const std::string& name) {
  return locateDataFile(folder, setting.installedData, name).path;
}

// One report of the command line: checked, or why it could not be.
struct CheckedReport {
  std::string file;
  std::optional<ReportCheck> check;
  std::string failure;  // code page 866, when there is no check
};

CheckedReport checkFile(const std::string& file, const ReferenceData* data) {
  const auto bytes = wholeFile(file);
  if (!bytes) return {file, std::nullopt, check_lines::reportUnreadable()};
  try {
    return {file, checkReport(*bytes, data), ""};
  } catch (const NotAReport& failure) {
    return {file, std::nullopt, check_lines::notAReport(failure.lineNumber())};
  } catch (const std::exception& failure) {
    // A fault of the check met in this report: it is named unchecked, and the rest go on.
    return {file, std::nullopt, check_lines::reportNotChecked(failure.what())};
  }
}

// Reports handed in under the same student line: at most one of them is that student's.
// A file named twice is one report.
void markSharedStudentLines(std::vector<CheckedReport>& reports, const Printer& printer) {
  const auto studentOf = [](const CheckedReport& report) {
    return report.check ? trimmed(report.check->report.studentLine) : std::string();
  };
  std::map<std::string, std::vector<std::string>> filesOf;
  for (const CheckedReport& report : reports) {
    auto& files = filesOf[studentOf(report)];
    if (std::find(files.begin(), files.end(), report.file) == files.end()) {
      files.push_back(report.file);
    }
  }
  for (CheckedReport& report : reports) {
    const std::string student = studentOf(report);
    const auto& files = filesOf[student];
    if (student.empty() || files.size() < 2) continue;
    const std::string& other = files[0] == report.file ? files[1] : files[0];
    report.check->differences.push_back(
        {cp("строка студента"), "", cp("та же в ") + printer.name(other), true});
  }
}

bool writeCsv(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << csvLine(csvHeader());
  for (const auto& row : rows) out << csvLine(row);
  out.close();
  return static_cast<bool>(out);
}

int checkReports(const CheckOptions& options, const CheckSetting& setting, Printer& printer) {
  std::optional<ReferenceData> data;
  if (const auto folder = dataFolderFor(options, setting)) {
    try {
      data = readReferenceData(*folder);
    } catch (const std::exception& failure) {
      printer.error(failure.what());
      return kUnreadable;
    }
  } else {
    printer.error(check_lines::noDataForRows());
  }
  std::vector<CheckedReport> reports;
  for (const std::string& file : options.reports) {
    reports.push_back(checkFile(file, data ? &*data : nullptr));
  }
  markSharedStudentLines(reports, printer);
  int status = kAllConsistent;
  std::vector<std::vector<std::string>> rows;
  for (const CheckedReport& entry : reports) {
    if (!entry.check) {
      printer.line(printer.name(entry.file) + ": " + entry.failure);
      rows.push_back(csvRow(entry.file, RecordedReport{}, 0, entry.failure));
      status = kUnreadable;
      continue;
    }
    const ReportCheck& check = *entry.check;
    const std::string verdict = reportVerdict(check.report, check.differences, options.verbose);
    printer.line(printer.name(entry.file) + ": " + studentOf(check.report) + " - " + verdict);
    if (!check.differences.empty() || !check.report.complete()) {
      status = std::max(status, kSomeInconsistent);
    }
    rows.push_back(csvRow(entry.file, check.report, check.insulationLayer,
                          reportVerdict(check.report, check.differences, true)));
  }
  if (options.csvFile && !writeCsv(*options.csvFile, rows)) {
    printer.error(check_lines::tableNotWritten(printer.name(*options.csvFile)));
    return kUnreadable;
  }
  return status;
}

// The first line of what a run wrote on its standard error stream (UTF-8, as its locale
// was), in code page 866.
std::string firstErrorLine(const std::string& errors) {
  return trimmed(utf8ToCp866(errors.substr(0, errors.find('\n'))));
}

// One answer file replayed: its verdict, against the report handed in beside it, and what
// it makes of the exit status.
struct ReplayOutcome {
  std::string verdict;
  int status = kAllConsistent;
};

ReplayOutcome replayOutcome(const AnswerFile& answers, const ProgramRun& run,
                            const ReportCheck* replayed) {
  const std::string ending =
      run.status == 0 ? "" : check_lines::replayEndedWithError(firstErrorLine(run.errors));
  if (!answers.handedInReport) {
    std::string results = replayed ? keyResults(replayed->report, replayed->insulationLayer) : "";
    if (results.empty()) results = cp("результатов нет");
    return {cp("отчета рядом нет; ") + results + ending, kSomeInconsistent};
  }
  const auto handedIn = wholeFile(*answers.handedInReport);
  if (!handedIn) return {check_lines::handedInReportUnreadable(), kUnreadable};
  const auto difference = firstDifferingLine(*handedIn, run.report);
  if (!difference) return {cp("совпадает"), kAllConsistent};
  return {cp("не совпадает: строка ") + std::to_string(difference->lineNumber) +
              cp(": в отчете \"") + trimmed(difference->handedIn) + cp("\", при повторе \"") +
              trimmed(difference->replayed) + "\"" + ending,
          kSomeInconsistent};
}

int replayClass(const CheckOptions& options, const CheckSetting& setting, Printer& printer) {
  const auto folder = dataFolderFor(options, setting);
  if (!folder) {
    printer.error(check_lines::noDataForReplay());
    return kUnreadable;
  }
  std::vector<std::string> dataFiles;
  for (const char* name : kDataFileNames) {
    dataFiles.push_back(dataFilePath(*folder, setting, name));
    if (!std::filesystem::is_regular_file(dataFiles.back())) {
      printer.error(check_lines::dataFileMissingIn(printer.name(*folder), name));
      return kUnreadable;
    }
  }
  std::vector<AnswerFile> files;
  try {
    files = answerFilesIn(*options.answersFolder);
  } catch (const std::exception&) {
    printer.error(check_lines::folderUnreadable(printer.name(*options.answersFolder)));
    return kUnreadable;
  }
  int status = kAllConsistent;
  std::vector<std::vector<std::string>> rows;
  for (const AnswerFile& answers : files) {
    ProgramRun run;
    try {
      run = runOnAnswers(setting.program, dataFiles, answers.path);
    } catch (const std::exception& failure) {
      printer.error(printer.name(failure.what()));
      return kUnreadable;
    }
    std::optional<ReportCheck> replayed;
    try {
      replayed = checkReport(run.report, nullptr);
    } catch (const NotAReport&) {
      // A run that ended before its banner leaves no report to read.
    }
    const ReplayOutcome outcome = replayOutcome(answers, run, replayed ? &*replayed : nullptr);
    const std::string student = replayed ? studentOf(replayed->report) : cp("(нет отчета)");
    printer.line(printer.name(answers.name) + ": " + student + " - " + outcome.verdict);
    status = std::max(status, outcome.status);
    rows.push_back(csvRow(answers.name, replayed ? replayed->report : RecordedReport{},
                          replayed ? replayed->insulationLayer : 0, outcome.verdict));
  }
  if (options.csvFile && !writeCsv(*options.csvFile, rows)) {
    printer.error(check_lines::tableNotWritten(printer.name(*options.csvFile)));
    return kUnreadable;
  }
  return status;
}

}  // namespace

int runCheckCommand(std::span<const std::string> arguments, const CheckSetting& setting,
                    const TerminalCodec& codec, std::ostream& out, std::ostream& err) {
  Printer printer(codec, out, err);
  CheckOptions options;
  try {
    options = parseCheckOptions(arguments);
  } catch (const UsageError& failure) {
    printer.error(check_lines::usage(cp(failure.what())));
    return kUnreadable;
  }
  if (options.help) {
    printer.text(codec.messageToTerminal(cp(kHelp)));
    return kAllConsistent;
  }
  if (options.version) {
    printer.text("varmikon-check " + std::string(kProgramVersion) + "\n");
    return kAllConsistent;
  }
  return options.answersFolder ? replayClass(options, setting, printer)
                               : checkReports(options, setting, printer);
}

}  // namespace varmikon
