#include "check/check_command.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "check/check_options.h"
#include "check/class_replay.h"
#include "check/csv_writer.h"
#include "check/data_source.h"
#include "check/handed_in_file.h"
#include "check/program_run.h"
#include "check/refusal_note.h"
#include "check/shown_name.h"
#include "check/stop_signals.h"
#include "check/table_file.h"
#include "check/text_spool.h"
#include "codepage/cp866.h"
#include "failure/failure_lines.h"
#include "report/report_reader.h"
#include "report/restored_lines.h"
#include "review/report_check.h"
#include "review/verdict_line.h"
#include "screens/program_version.h"
#include "variants/variant_draw.h"
#include "variants/variant_file.h"
#include "variants/variant_hold.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

constexpr const char* kHelp = R"(Применение:
  varmikon-check [--data ПАПКА] [--csv ФАЙЛ] [-v] [--variants-file ФАЙЛ] ОТЧЕТ...
  varmikon-check --answers ПАПКА [--data ПАПКА] [--csv ФАЙЛ]
  varmikon-check --variants N [--seed ЧИСЛО] [--data ПАПКА] [--csv ФАЙЛ]

Проверяет сданные отчеты OUT программы VARMIKON: пересчитывает результаты по
исходным данным самого отчета и сверяет строки города, помещения и материалов
с файлами BASE1-BASE3. С --answers прогоняет каждый файл ответов ИМЯ.txt папки
группы через программу во временной папке и сравнивает отчет с ИМЯ.OUT или
ИМЯ/OUT рядом с ним.

  --data ПАПКА   все файлы данных BASE1 ... BASE30 из этой папки (без него -
                 рабочая папка, иначе установленные вместе с программой)
  --csv ФАЙЛ     таблица для журнала: строка на отчет, UTF-8
  -v             все расхождения, а не только первое
  --variants N   N индивидуальных вариантов: лист для студентов и, с --csv,
                 их таблица; --seed ЧИСЛО дает те же варианты снова
  --variants-file ФАЙЛ  сверяет каждый отчет с его вариантом из таблицы
                 вариантов (номер - из названия задания "ВАРИАНТ n ...")
  --help         эта справка
  --version      версия

Ссылки, каналы и устройства среди сданных файлов не читаются: каждый такой
файл назван в своей строке и пропущен.

Код выхода: 0 - все отчеты согласованы и полны, 1 - есть иные, 2 - файл не
отчет программы, не читается или пропущен, ошибка в командной строке;
130, 143, 129 - проверка прервана (Ctrl-C, SIGTERM, SIGHUP).
)";

// Output in the user's encoding; texts are code page 866 inside.
class Printer {
 public:
  Printer(const TerminalCodec& codec, std::ostream& out, std::ostream& err)
      : codec_(codec), out_(out), err_(err) {}

  // One line for a file: a line end that a handed-in report carries inside a line of its
  // own, which could put a line of its making on the screen, shows as '?'.
  void line(std::string cp866) {
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::replace_if(cp866.begin(), cp866.end(), lineEnd, '?');
    out_ << codec_.messageToTerminal(cp866) << '\n';
  }
  // An error line of the failure catalogue, whole.
  void errorLine(const std::string& cp866) { err_ << codec_.messageToTerminal(cp866) << '\n'; }
  void error(const std::string& cp866) { errorLine(cp("varmikon-check: ") + cp866); }
  // A file's name as given, for a line in code page 866.
  std::string name(const std::string& given) const { return codec_.fromTerminal(given); }
  // A name as the table's file column holds it: in the user's encoding, and nothing in it
  // that the screen could not show as it is.
  std::string tableName(const std::string& given) const {
    return codec_.messageToTerminal(codec_.fromTerminal(given));
  }
  bool showsSafely(const std::string& name) const { return showsAsItIs(codec_, name); }
  // Lines of the program's own making, whole.
  void sheet(const std::string& cp866) { out_ << codec_.messageToTerminal(cp866); }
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
std::optional<DataSource> dataSourceFor(const CheckOptions& options, const CheckSetting& setting,
                                        const Printer& printer) {
  if (options.dataFolder) {
    return DataSource{*options.dataFolder, printer.name(*options.dataFolder), true, ""};
  }
  if (holdsData(".") || holdsData(setting.installedData)) {
    return DataSource{".", ".", false, setting.installedData};
  }
  return std::nullopt;
}

// The status for a stop by a signal, with its line; the temporary folders are gone by the
// time the caller returns it.
int stoppedBy(int signal, Printer& printer) {
  switch (signal) {
    case SIGINT:
      printer.errorLine(failure_lines::checkInterrupted());
      break;
    case SIGHUP:
      printer.errorLine(failure_lines::checkTerminalClosed());
      break;
    default:
      printer.errorLine(failure_lines::checkTerminated());
      break;
  }
  return 128 + signal;
}

// The table file of --csv, when one is asked for and may be written; false when it is
// refused, with its line.
bool openTable(const CheckOptions& options, Printer& printer, std::optional<TableFile>& table,
               TableFile::Replaceable replaceable = holdsTableOrNothing) {
  if (!options.csvFile) return true;
  table.emplace(*options.csvFile, replaceable);
  if (!table->refusal()) return true;
  printer.errorLine(failure_lines::checkTableRefused(printer.name(*options.csvFile),
                                                     *table->refusal(), table->systemReason()));
  return false;
}

// A table that would go over one of the files checked: refused, with its line.
bool refusedAsOneOf(const CheckOptions& options, const std::optional<TableFile>& table,
                    const std::vector<FileIdentity>& files, Printer& printer) {
  if (!table || !table->isAmong(files)) return false;
  printer.errorLine(failure_lines::checkTableRefused(printer.name(*options.csvFile),
                                                     failure_lines::TableRefusal::OneOfTheFiles));
  return true;
}

// Writes the table: the header and the rows, each a finished line.
int writeTable(const CheckOptions& options, std::optional<TableFile>& table,
               const std::vector<std::vector<std::string>>& rows, Printer& printer, int status,
               const std::vector<std::string>& header = csvHeader()) {
  // A stop that came after the last file still stops the check before it writes.
  if (const int signal = stopSignal()) return stoppedBy(signal, printer);
  if (!table) return status;
  std::string text = csvLine(header);
  for (const auto& row : rows) text += csvLine(row);
  if (const auto failure = table->write(text)) {
    printer.errorLine(
        failure_lines::checkTableNotWritten(printer.name(*options.csvFile), *failure));
    return kUnreadable;
  }
  return status;
}

// The data files that variants are drawn from or held to: they must be there.
std::optional<ReferenceData> requiredData(const CheckOptions& options, const CheckSetting& setting,
                                          Printer& printer) {
  const auto source = dataSourceFor(options, setting, printer);
  if (!source) {
    printer.error(cp("для вариантов нужны файлы данных BASE1-BASE3 (укажите --data ПАПКА)"));
    return std::nullopt;
  }
  auto loaded = loadData(*source);
  if (loaded.index() == 1) {
    printer.errorLine(std::get<1>(loaded));
    return std::nullopt;
  }
  return std::get<0>(std::move(loaded));
}

int drawVariantSheet(const CheckOptions& options, const CheckSetting& setting, Printer& printer) {
  std::optional<TableFile> table;
  if (!openTable(options, printer, table, holdsVariantTableOrNothing)) return kUnreadable;
  const std::optional<ReferenceData> data = requiredData(options, setting, printer);
  if (!data) return kUnreadable;
  const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
  std::vector<Variant> variants;
  try {
    variants = drawVariants(*data, *options.variantCount, seed);
  } catch (const std::runtime_error& failure) {
    printer.error(failure.what());
    return kUnreadable;
  }
  printer.sheet(variantSheet(variants, *data, seed));
  std::vector<std::vector<std::string>> rows;
  for (const Variant& variant : variants) rows.push_back(variantCsvRow(variant, *data));
  return writeTable(options, table, rows, printer, kAllConsistent, variantCsvHeader());
}

// One report of the command line as the check keeps it until every one is read: what its
// verdict line and its table row need, and not the report itself. Its texts wait in the
// spool, so that a consistent report holds no memory of its own beyond this.
// What each report is held against: the data files, when there are any, and the variants
// of --variants-file; whether the table is asked for.
struct Holding {
  const ReferenceData* data = nullptr;
  const std::vector<Variant>* variants = nullptr;
  bool forTable = false;
};

struct CheckedReport {
  const std::string* file = nullptr;  // as named on the command line
  std::string failure;                // code page 866, when it could not be checked
  std::uint64_t studentKey = 0;       // a hash of the student line, for finding it twice
  TextSpool::Place student;           // the student line without its blanks; none when blank
  std::string opening;                // what the verdict says before the differences
  std::vector<Difference> differences;
  bool complete = false;
  TextSpool::Place rowStart;        // the table row's cells before the verdict, with their comma
  std::optional<VariantHold> hold;  // the report held to its variant, when there are variants

  // The verdict, with every difference or the first.
  std::string verdict(bool all) const { return opening + consistencyVerdict(differences, all); }
};

// The line's verdict of a report held to its variant, before the check's own.
std::string withVariant(const VariantHold& hold, const std::string& verdict, bool all) {
  return variantVerdict(hold, all) + (hold.matches() ? ", " : "; ") + verdict;
}

// The verdict of the report's line (every difference or the first), held to its variant
// when there are variants.
std::string lineVerdict(const CheckedReport& report, bool all) {
  const std::string verdict = report.verdict(all);
  return report.hold ? withVariant(*report.hold, verdict, all) : verdict;
}

// The student as the verdict line shows it.
std::string shownStudent(const CheckedReport& report, const TextSpool& texts) {
  const std::string student = texts.read(report.student);
  return student.empty() ? studentOf(RecordedReport{}) : student;
}

// What the check keeps of a report it has checked; the table row only when there is a table.
void keepCheck(const ReportCheck& check, const Holding& holding, const Printer& printer,
               TextSpool& texts, CheckedReport& kept) {
  const std::string student = trimmed(check.report.studentLine);
  kept.studentKey = std::hash<std::string>()(student);
  kept.student = texts.add(student);
  kept.opening = conversionNote(check.conversions) + verdictOpening(check.report);
  kept.differences = check.differences;
  kept.complete = check.report.complete();
  if (holding.variants) {
    kept.hold =
        holdToVariant(check.report, check.insulationLayer, *holding.variants, *holding.data);
  }
  if (!holding.forTable) return;
  std::vector<std::string> cells =
      csvRow(printer.tableName(*kept.file), check.report, check.insulationLayer, "");
  if (kept.hold) {
    const std::optional<int>& number = kept.hold->number;
    cells = withVariantColumn(cells, number ? std::to_string(*number) : std::string());
  }
  cells.pop_back();  // the verdict, known when every report has been read
  kept.rowStart = texts.add(csvCells(cells) + ',');
}

CheckedReport checkFile(const std::string& file, const Holding& holding, const Printer& printer,
                        TextSpool& texts, std::vector<FileIdentity>& identities) {
  const NamedReport named = namedReport(file);
  OpenedFile opened = openNamedReport(named);
  CheckedReport checked;
  checked.file = &file;
  if (opened.refusal == Refusal::None) identities.push_back(opened.identity);
  if (opened.refusal == Refusal::None && !printer.showsSafely(named.handedInPart())) {
    opened.refusal = Refusal::Unshowable;
  }
  if (opened.refusal != Refusal::None) {
    checked.failure = refusalNote(opened.refusal);
    return checked;
  }
  const auto bytes = readWhole(opened.descriptor.get());
  if (!bytes) {
    checked.failure = refusalNote(Refusal::Unreadable);
    return checked;
  }
  try {
    const ReportCheck check = checkReport(*bytes, holding.data);
    if (check.problem) {
      checked.failure = failure_lines::notAReport(*check.problem);
    } else {
      keepCheck(check, holding, printer, texts, checked);
    }
  } catch (const std::exception& failure) {
    // A fault of the check met in this report: it is named unchecked, and the rest go on.
    checked.failure = cp("не проверен: ") + failure.what();
  }
  return checked;
}

// Among reports whose student lines hash alike: those with the same line, each file once,
// each named in the others' verdicts.
void markAmong(const std::vector<size_t>& alike, std::vector<CheckedReport>& reports,
               const TextSpool& texts, const Printer& printer) {
  std::map<std::string, std::vector<size_t>> filesOf;
  for (const size_t i : alike) {
    auto& files = filesOf[texts.read(reports[i].student)];
    const auto sameFile = [&](size_t k) { return *reports[k].file == *reports[i].file; };
    if (std::none_of(files.begin(), files.end(), sameFile)) files.push_back(i);
  }
  for (const size_t i : alike) {
    const auto& files = filesOf[texts.read(reports[i].student)];
    if (files.size() < 2) continue;
    const std::string& file = *reports[i].file;
    const size_t other = *reports[files[0]].file == file ? files[1] : files[0];
    reports[i].differences.push_back(
        {cp("строка студента"), "", cp("та же в ") + printer.name(*reports[other].file), true});
  }
}

// Reports handed in under the same student line: at most one of them is that student's.
// A file named twice is one report.
void markSharedStudentLines(std::vector<CheckedReport>& reports, const TextSpool& texts,
                            const Printer& printer) {
  // The reports with a student line, by its hash: only those whose hash comes twice are read.
  std::vector<size_t> order;
  for (size_t i = 0; i < reports.size(); ++i) {
    if (reports[i].student.size > 0) order.push_back(i);
  }
  const auto byKey = [&](size_t a, size_t b) {
    return std::tie(reports[a].studentKey, a) < std::tie(reports[b].studentKey, b);
  };
  std::sort(order.begin(), order.end(), byKey);
  for (size_t from = 0; from < order.size();) {
    size_t to = from + 1;
    while (to < order.size() && reports[order[to]].studentKey == reports[order[from]].studentKey) {
      ++to;
    }
    if (to - from > 1) {
      markAmong(std::vector<size_t>(order.begin() + static_cast<std::ptrdiff_t>(from),
                                    order.begin() + static_cast<std::ptrdiff_t>(to)),
                reports, texts, printer);
    }
    from = to;
  }
}

// The table of the reports checked: a row each, in their order, with the full verdict.
int writeReportTable(const CheckOptions& options, TableFile& table,
                     const std::vector<CheckedReport>& reports, const TextSpool& texts,
                     bool variants, Printer& printer, int status) {
  const auto withColumn = [variants](std::vector<std::string> cells, const char* variant) {
    return variants ? withVariantColumn(std::move(cells), variant) : cells;
  };
  std::optional<std::string> failure = table.start();
  if (!failure) failure = table.add(csvLine(withColumn(csvHeader(), "вариант")));
  for (size_t i = 0; i < reports.size() && !failure; ++i) {
    const CheckedReport& entry = reports[i];
    if (!entry.failure.empty()) {
      failure = table.add(csvLine(withColumn(
          csvRow(printer.tableName(*entry.file), RecordedReport{}, 0, entry.failure), "")));
      continue;
    }
    try {
      failure =
          table.add(texts.read(entry.rowStart) + csvLine({cp866ToUtf8(lineVerdict(entry, true))}));
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
  }
  if (!failure) failure = table.finish();
  if (!failure) return status;
  printer.errorLine(failure_lines::checkTableNotWritten(printer.name(*options.csvFile), *failure));
  return kUnreadable;
}

// The variants of --variants-file, read as a file handed in is; the error line when it
// cannot be read or holds no table of variants.
std::optional<std::vector<Variant>> readVariants(const CheckOptions& options, Printer& printer) {
  const std::string shown = printer.name(*options.variantsFile);
  OpenedFile opened = openNamedReport(namedReport(*options.variantsFile));
  std::optional<std::string> bytes;
  if (opened.refusal == Refusal::None) bytes = readWhole(opened.descriptor.get());
  if (!bytes) {
    const Refusal why = opened.refusal == Refusal::None ? Refusal::Unreadable : opened.refusal;
    printer.error(cp("таблица вариантов ") + shown + ": " + refusalNote(why));
    return std::nullopt;
  }
  auto read = readVariantTable(*bytes);
  if (read.index() == 1) {
    printer.error(cp("таблица вариантов ") + shown + ", " + std::get<1>(read));
    return std::nullopt;
  }
  return std::get<0>(std::move(read));
}

int checkReports(const CheckOptions& options, const CheckSetting& setting, Printer& printer) {
  std::optional<TableFile> table;
  if (!openTable(options, printer, table)) return kUnreadable;
  std::optional<ReferenceData> data;
  std::optional<std::vector<Variant>> variants;
  if (options.variantsFile) {
    variants = readVariants(options, printer);
    if (variants) data = requiredData(options, setting, printer);
    if (!variants || !data) return kUnreadable;
  } else if (const auto source = dataSourceFor(options, setting, printer)) {
    auto loaded = loadData(*source);
    if (loaded.index() == 1) {
      printer.errorLine(std::get<1>(loaded));
      return kUnreadable;
    }
    data = std::get<0>(std::move(loaded));
  } else {
    printer.errorLine(failure_lines::checkNoDataForRows());
  }
  const Holding holding{data ? &*data : nullptr, variants ? &*variants : nullptr,
                        table.has_value()};
  TextSpool texts;
  std::vector<CheckedReport> reports;
  reports.reserve(options.reports.size());
  std::vector<FileIdentity> identities;
  identities.reserve(options.reports.size());
  for (const std::string& file : options.reports) {
    if (const int signal = stopSignal()) return stoppedBy(signal, printer);
    reports.push_back(checkFile(file, holding, printer, texts, identities));
  }
  if (const int signal = stopSignal()) return stoppedBy(signal, printer);
  if (refusedAsOneOf(options, table, identities, printer)) return kUnreadable;
  markSharedStudentLines(reports, texts, printer);
  int status = kAllConsistent;
  for (const CheckedReport& entry : reports) {
    if (!entry.failure.empty()) {
      printer.line(printer.name(*entry.file) + ": " + entry.failure);
      status = kUnreadable;
      continue;
    }
    printer.line(printer.name(*entry.file) + ": " + shownStudent(entry, texts) + " - " +
                 lineVerdict(entry, options.verbose));
    const bool heldApart = entry.hold && !entry.hold->matches();
    if (!entry.differences.empty() || !entry.complete || heldApart) {
      status = std::max(status, kSomeInconsistent);
    }
  }
  // A stop that came after the last file still stops the check before it writes.
  if (const int signal = stopSignal()) return stoppedBy(signal, printer);
  if (!table) return status;
  return writeReportTable(options, *table, reports, texts, variants.has_value(), printer, status);
}

// The first line of what a run wrote on its standard error stream (UTF-8, as its locale
// was), in code page 866.
std::string firstErrorLine(const std::string& errors) {
  return trimmed(utf8ToCp866(errors.substr(0, errors.find('\n'))));
}

// The report handed in beside an answer file, read; nothing when there is none.
struct HandedIn {
  std::optional<std::string> bytes;  // nothing when it could not be read
};

// One answer file replayed: its verdict, against the report handed in beside it, and what
// it makes of the exit status.
struct ReplayOutcome {
  std::string verdict;
  int status = kAllConsistent;
};

ReplayOutcome replayOutcome(const std::optional<HandedIn>& handedIn, const ProgramRun& run,
                            const ReportCheck* replayed) {
  const std::string ending =
      run.status == 0 ? "" : failure_lines::replayRunFailed(firstErrorLine(run.errors));
  if (!handedIn) {
    std::string results = replayed ? keyResults(replayed->report, replayed->insulationLayer) : "";
    if (results.empty()) results = failure_lines::replayNoResults();
    return {failure_lines::replayNoReportBeside(results) + ending, kSomeInconsistent};
  }
  if (!handedIn->bytes) return {failure_lines::replayReportUnreadable(), kUnreadable};
  if (*handedIn->bytes == run.report) return {failure_lines::replaySame(), kAllConsistent};
  // A report converted after the run wrote it is compared with its conversion undone.
  const ReportText text = reportTextOf(*handedIn->bytes);
  const LinesAsWritten asWritten = linesAsWritten(text, reportLinesOf(run.report));
  std::string compared = *handedIn->bytes;
  std::string note;
  if (asWritten.conversions.any()) {
    compared.clear();
    for (const std::string& line : asWritten.lines) compared += line + "\r\n";
    if (text.lastLineCut) compared.resize(compared.size() - 2);
    note = conversionNote(asWritten.conversions);
  }
  const auto difference = firstDifferingLine(compared, run.report);
  if (!difference) return {note + failure_lines::replaySame(), kAllConsistent};
  return {note +
              failure_lines::replayDiffers(difference->lineNumber, trimmed(difference->handedIn),
                                           trimmed(difference->replayed)) +
              ending,
          kSomeInconsistent};
}

// The report that a run wrote or a student handed in, read back; nothing when it is none.
std::optional<ReportCheck> readBack(const std::string& bytes) {
  // A run that ended before its banner leaves no report to read, nor does a file that is
  // not one.
  try {
    ReportCheck check = checkReport(bytes, nullptr);
    if (check.problem) return std::nullopt;
    return check;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The report beside an answer file: a line for each one refused, and the one read, if any.
std::optional<HandedIn> handedInBeside(const ClassFolder& folder, const std::string& answerName,
                                       Printer& printer, int& status) {
  std::optional<HandedIn> handedIn;
  for (ReportBeside& beside : folder.reportsBeside(answerName)) {
    if (beside.file.refusal != Refusal::None) {
      printer.line(printer.name(beside.name) + ": " + refusalNote(beside.file.refusal));
      status = kUnreadable;
      continue;
    }
    handedIn = HandedIn{readWhole(beside.file.descriptor.get())};
  }
  return handedIn;
}

// The class's one replay, the data files copied once.
std::unique_ptr<AnswerReplay> replayFor(const CheckSetting& setting,
                                        const std::vector<std::string>& dataFiles) {
  if (setting.replay) return setting.replay(dataFiles);
  return std::make_unique<ReplayFolder>(setting.program, dataFiles);
}

int replayClass(const CheckOptions& options, const CheckSetting& setting, Printer& printer) {
  std::optional<TableFile> table;
  if (!openTable(options, printer, table)) return kUnreadable;
  const auto source = dataSourceFor(options, setting, printer);
  if (!source) {
    printer.errorLine(failure_lines::checkNoDataForReplay());
    return kUnreadable;
  }
  auto located = locateData(*source, kDataFileNames);
  if (located.index() == 1) {
    printer.errorLine(std::get<1>(located));
    return kUnreadable;
  }
  const std::vector<std::string> dataFiles = std::get<0>(std::move(located));
  const std::string shownFolder = printer.name(*options.answersFolder);
  std::optional<ClassFolder> folder;
  try {
    folder.emplace(*options.answersFolder);
  } catch (const std::system_error& failure) {
    printer.errorLine(
        failure_lines::checkClassFolderUnreadable(shownFolder, failure.code().message()));
    return kUnreadable;
  }
  if (refusedAsOneOf(options, table, folder->identities(), printer)) return kUnreadable;
  int status = kAllConsistent;
  int replays = 0;
  std::vector<std::vector<std::string>> rows;
  // One folder for the whole class, the data copied once; made when the first answer file
  // is replayed, and removed before a stop says that it is.
  std::unique_ptr<AnswerReplay> replayFolder;
  const auto stopped = [&](int signal) {
    replayFolder.reset();
    return stoppedBy(signal, printer);
  };
  for (const std::string& name : folder->answerNames()) {
    if (const int signal = stopSignal()) return stopped(signal);
    OpenedFile answers = folder->openAnswers(name);
    if (answers.refusal == Refusal::None && !printer.showsSafely(name)) {
      answers.refusal = Refusal::Unshowable;
    }
    if (answers.refusal != Refusal::None) {
      const std::string note = refusalNote(answers.refusal);
      printer.line(printer.name(name) + ": " + note);
      if (table) rows.push_back(csvRow(printer.tableName(name), RecordedReport{}, 0, note));
      status = kUnreadable;
      continue;
    }
    const std::optional<HandedIn> handedIn = handedInBeside(*folder, name, printer, status);
    ProgramRun run;
    try {
      if (!replayFolder) replayFolder = replayFor(setting, dataFiles);
      run = replayFolder->run(answers.descriptor.get());
    } catch (const std::exception& failure) {
      replayFolder.reset();
      printer.errorLine(failure_lines::checkReplayNotStarted(printer.name(failure.what())));
      return kUnreadable;
    }
    if (const int signal = stopSignal()) return stopped(signal);
    ++replays;
    const std::optional<ReportCheck> replayed = readBack(run.report);
    const ReplayOutcome outcome = replayOutcome(handedIn, run, replayed ? &*replayed : nullptr);
    const std::string student = replayed ? studentOf(replayed->report) : cp("(нет отчета)");
    printer.line(printer.name(name) + ": " + student + " - " + outcome.verdict);
    status = std::max(status, outcome.status);
    if (!table) continue;
    // The table holds what was handed in, with the replay's verdict; the replay's own
    // results only where nothing was.
    const std::optional<ReportCheck> shown = !handedIn         ? replayed
                                             : handedIn->bytes ? readBack(*handedIn->bytes)
                                                               : std::nullopt;
    rows.push_back(csvRow(name, shown ? shown->report : RecordedReport{},
                          shown ? shown->insulationLayer : 0, outcome.verdict));
  }
  replayFolder.reset();
  if (replays == 0) {
    printer.errorLine(failure_lines::checkNothingToReplay(shownFolder));
    status = kUnreadable;
  }
  return writeTable(options, table, rows, printer, status);
}

}  // namespace

int runCheckCommand(std::span<const std::string> arguments, const CheckSetting& setting,
                    const TerminalCodec& codec, std::ostream& out, std::ostream& err) {
  Printer printer(codec, out, err);
  CheckOptions options;
  try {
    options = parseCheckOptions(arguments);
  } catch (const UsageError& failure) {
    printer.error(cp(failure.what()) + cp(" (справка: varmikon-check --help)"));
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
  const StopSignals stopSignals;
  if (options.variantCount) return drawVariantSheet(options, setting, printer);
  return options.answersFolder ? replayClass(options, setting, printer)
                               : checkReports(options, setting, printer);
}

}  // namespace varmikon
