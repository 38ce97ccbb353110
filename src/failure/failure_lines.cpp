#include "failure/failure_lines.h"

#include "codepage/cp866.h"

namespace varmikon::failure_lines {
namespace {

const std::string kProgram = "varmikon: ";
const std::string kCheck = "varmikon-check: ";

std::string line(std::string_view utf8) { return kProgram + cp(utf8); }
std::string checkLine(std::string_view utf8) { return kCheck + cp(utf8); }

// A line of the program's own without the program's name.
std::string_view sentenceOf(std::string_view programLine) {
  if (programLine.substr(0, kProgram.size()) == kProgram) {
    programLine.remove_prefix(kProgram.size());
  }
  return programLine;
}

std::string tableRefusalWords(TableRefusal why) {
  switch (why) {
    case TableRefusal::Link:
      return cp("это символическая ссылка, а таблица по ссылке не пишется");
    case TableRefusal::NotRegular:
      return cp("это не обычный файл (папка, канал или устройство)");
    case TableRefusal::OneOfTheFiles:
      return cp("это один из проверяемых файлов; укажите имя файла таблицы");
    case TableRefusal::NotATable:
      return cp("файл уже есть и это не таблица varmikon-check; укажите другое имя или "
                "удалите его");
    case TableRefusal::Unopenable:
      return cp("файл не открывается");
  }
  return {};
}

std::string number(long long value) { return std::to_string(value); }

// A quoted text in code page 866 as it goes into an error line.
std::string quoted(std::string_view cp866) {
  std::string text(1, '"');
  text.append(cp866);
  text += '"';
  return text;
}

std::string awaitedWords(Awaited awaited) {
  switch (awaited) {
    case Awaited::WholeNumber:
      return cp("целое число");
    case Awaited::RealNumber:
      return cp("число");
    case Awaited::TextLine:
      return cp("строку текста");
    case Awaited::PauseLine:
      return cp("нажатия ENTER");
  }
  return {};
}

std::string reportStepWords(ReportStep step) {
  switch (step) {
    case ReportStep::Create:
      return cp("не удается создать");
    case ReportStep::Replace:
      return cp("не удается заменить");
    case ReportStep::Write:
      return cp("не удается записать");
    case ReportStep::Close:
      return cp("не удается закрыть");
    case ReportStep::UseClosed:
      return cp("уже закрыт, записать в него нельзя");
  }
  return {};
}

}  // namespace

std::string notAWholeNumber() { return cp("не целое число"); }
std::string notANumber() { return cp("не число"); }
std::string wholeNumberOutOfRange() { return cp("целое число вне допустимых пределов"); }
std::string numberOutOfRange() { return cp("число вне допустимых пределов"); }
std::string signWithoutDigits() { return cp("знак без цифр"); }
std::string exponentWithoutDigits() { return cp("порядок без цифр"); }
std::string badRepeatCount() { return cp("неверный множитель повторения"); }

std::string numberProblem(NumberProblem problem) {
  switch (problem) {
    case NumberProblem::None:
      return {};
    case NumberProblem::NotAWholeNumber:
      return notAWholeNumber();
    case NumberProblem::NotANumber:
      return notANumber();
    case NumberProblem::WholeNumberOutOfRange:
      return wholeNumberOutOfRange();
    case NumberProblem::NumberOutOfRange:
      return numberOutOfRange();
    case NumberProblem::SignWithoutDigits:
      return signWithoutDigits();
    case NumberProblem::ExponentWithoutDigits:
      return exponentWithoutDigits();
    case NumberProblem::WholeNumberBadRepeatCount:
      return notAWholeNumber() + " (" + badRepeatCount() + ")";
    case NumberProblem::NumberBadRepeatCount:
      return notANumber() + " (" + badRepeatCount() + ")";
  }
  return {};
}

std::string badAnswer(std::string_view typed, std::string_view why, std::string_view question) {
  std::string text = line("ответ ") + quoted(typed) + " - " + std::string(why);
  if (!question.empty()) text += cp(" (вопрос ") + quoted(question) + ")";
  return text;
}

std::string answersInUtf16(std::string_view encoding) {
  return line("файл ответов записан в UTF-16, а программа читает ответы только в UTF-8; "
              "перекодируйте его командой iconv -f ") +
         std::string(encoding) +
         cp(" -t UTF-8 answers.txt > answers-utf8.txt (вместо answers.txt - имя вашего "
            "файла ответов)");
}

std::string endOfInput(Awaited awaited, std::string_view question) {
  std::string text = line("ввод закончился, а программа ждала ") + awaitedWords(awaited);
  if (!question.empty()) {
    text += awaited == Awaited::PauseLine ? cp(" (пауза ") : cp(" (вопрос ");
    text += quoted(question) + ")";
  }
  return text;
}

std::string dataFileMissing(std::string_view name) {
  return line("в рабочей папке нет файла данных ") + std::string(name);
}

std::string dataFileMissingHereAndInstalled(std::string_view name,
                                            std::string_view installedFolder) {
  return line("в рабочей папке и в ") + cp(installedFolder) + cp(" нет файла данных ") +
         std::string(name);
}

std::string dataFileUnreadable(std::string_view name) {
  return line("файл данных ") + std::string(name) + cp(" нельзя прочитать: нет права на чтение");
}

std::string dataFileLinkLoop(std::string_view name) {
  return line("файл данных ") + std::string(name) +
         cp(" - символическая ссылка, которая ведет по кругу");
}

std::string dataFileNotOpened(std::string_view name, std::string_view systemReason) {
  return line("файл данных ") + std::string(name) + cp(" не открывается: ") +
         std::string(systemReason);
}

std::string dataFileIsFolder(std::string_view name) {
  return line("файл данных ") + std::string(name) + cp(" в рабочей папке - папка, а не файл");
}

std::string dataFileNotRegular(std::string_view name) {
  return line("файл данных ") + std::string(name) +
         cp(" - не обычный файл (канал или устройство)");
}

std::string dataFileByteOrderMark(std::string_view name) {
  const std::string file(name);
  return line("файл данных ") + file +
         cp(" начинается с метки порядка байтов UTF-8, а программа читает файлы данных "
            "только в кодировке CP866; перекодируйте его командой tail -c +4 ") +
         file + " | iconv -f UTF-8 -t CP866 > " + file + ".cp866 && mv " + file + ".cp866 " +
         file;
}

std::string dataFileInUtf8(std::string_view name, int lineNumber) {
  const std::string file(name);
  return line("файл данных ") + file + cp(" записан в UTF-8 (строка ") + number(lineNumber) +
         cp(" читается как русский текст UTF-8), а программа читает файлы данных только в "
            "кодировке CP866; перекодируйте его командой iconv -f UTF-8 -t CP866 ") +
         file + " > " + file + ".cp866 && mv " + file + ".cp866 " + file;
}

std::string dataFileControlCharacter(std::string_view name, int lineNumber, int column,
                                     unsigned char byte) {
  const std::string what =
      byte == '\t' ? cp("символ табуляции") : cp("управляющий символ с кодом ") + number(byte);
  return line("в файле данных ") + std::string(name) + cp(", строка ") + number(lineNumber) +
         cp(", колонка ") + number(column) + cp(", стоит ") + what +
         cp("; в файлах данных колонки заполняются только пробелами");
}

std::string dataFileEnds(std::string_view name, int linesRead) {
  return line("файл данных ") + std::string(name) + cp(" кончается после строки ") +
         number(linesRead) + cp(", а нужна строка ") + number(linesRead + 1);
}

std::string dataFileBadField(std::string_view name, int lineNumber, int firstColumn,
                             int lastColumn, std::string_view why) {
  return line("файл данных ") + std::string(name) + cp(", строка ") + number(lineNumber) +
         cp(", колонки ") + number(firstColumn) + "-" + number(lastColumn) + ": " +
         std::string(why);
}

std::string reportFile(std::string_view path, ReportStep step, std::string_view systemReason) {
  return line("файл отчета ") + std::string(path) + " " + reportStepWords(step) + ": " +
         std::string(systemReason);
}

std::string reportIsLink(std::string_view path) {
  return line("отчет ") + std::string(path) +
         cp(" - символическая ссылка, а не обычный файл; программа не пишет отчет по "
            "ссылке, уберите ее и запустите программу снова");
}

std::string reportIsHardLink(std::string_view path) {
  return line("отчет ") + std::string(path) +
         cp(" - жесткая ссылка: у этого файла есть и другое имя, и отчет записался бы "
            "поверх другого файла; уберите ") +
         std::string(path) + cp(" и запустите программу снова");
}

std::string reportNotRegular(std::string_view path) {
  return line("отчет ") + std::string(path) +
         cp(" - не обычный файл (папка, канал или устройство); уберите его и запустите "
            "программу снова");
}

std::string reportLocked(std::string_view path) {
  return line("отчет ") + std::string(path) +
         cp(" уже пишет другой запуск программы в этой папке; дождитесь его конца или "
            "запустите программу в другой папке");
}

std::string reportRemoved(std::string_view path) {
  return line("отчет ") + std::string(path) +
         cp(" удален или заменен во время работы программы; записанный отчет потерян, "
            "запустите программу снова");
}

std::string screenOutputLost() {
  return line("вывод на экран потерян (стандартный вывод закрыт или переполнен); диалог и "
              "отчет OUT доведены до конца");
}

std::string degreeDaysOutsideTables(std::int32_t GSOT, int lowest, int highest) {
  return line("градусо-сутки отопительного периода GSOT = ") + number(GSOT) +
         cp(" вне экономических таблиц (") + number(lowest) + "-" + number(highest) + ")";
}

std::string layerCountOutside(int count, int highest) {
  return line("в конструкции ") + number(count) + cp(" слоев, а не от 1 до ") + number(highest);
}

std::string insulationLayerOutside(int layer, int count) {
  return line("слой утеплителя ") + number(layer) + cp(" - не один из слоев от 1 до ") +
         number(count);
}

std::string noSuchMaterial(int layer, int material, int highest) {
  return line("слой ") + number(layer) + cp(", материал ") + number(material) +
         cp(": такого материала нет в таблице (1-") + number(highest) + ")";
}

std::string noConductivity(int layer, int material, std::string_view name,
                           std::string_view conditions) {
  return line("слой ") + number(layer) + cp(", материал ") + number(material) + " (" +
         std::string(name) + cp("): теплопроводность в условиях ") + std::string(conditions) +
         cp(" не больше 0, термическое сопротивление не вычислить");
}

std::string interrupted() { return line("работа прервана (Ctrl-C)"); }
std::string terminalClosed() { return line("терминал закрыт (SIGHUP)"); }
std::string terminated() { return line("работа остановлена (SIGTERM)"); }
std::string endedBySignal(std::string_view signalName) {
  return line("работа прервана сигналом ") + std::string(signalName);
}

std::string internalError(std::string_view what) {
  return line("внутренняя ошибка программы: ") + std::string(what);
}

std::string checkSays(std::string_view programLine) {
  return kCheck + std::string(sentenceOf(programLine));
}

std::string checkDataFileMissing(std::string_view folder, std::string_view name) {
  return checkLine("в папке данных ") + std::string(folder) + cp(" нет файла данных ") +
         std::string(name);
}

std::string checkDataFileIsFolder(std::string_view folder, std::string_view name) {
  return checkLine("файл данных ") + std::string(name) + cp(" в папке данных ") +
         std::string(folder) + cp(" - папка, а не файл");
}

std::string checkDataFile(std::string_view folder, std::string_view programLine) {
  return checkLine("папка данных ") + std::string(folder) + ": " +
         std::string(sentenceOf(programLine));
}

std::string checkNoDataForRows() {
  return checkLine("файлы BASE1-BASE3 не найдены: строки данных не сверяются");
}

std::string checkNoDataForReplay() {
  return checkLine("файлы данных не найдены: укажите --data");
}

std::string checkClassFolderUnreadable(std::string_view folder, std::string_view systemReason) {
  return kCheck + std::string(folder) + cp(": папка группы не читается: ") +
         std::string(systemReason);
}

std::string checkNothingToReplay(std::string_view folder) {
  return checkLine("в папке ") + std::string(folder) +
         cp(" нет ни одного файла ответов ИМЯ.txt, который можно прогнать");
}

std::string checkReplayNotStarted(std::string_view what) {
  return checkLine("прогон не запустить: ") + std::string(what);
}

std::string checkTableRefused(std::string_view path, TableRefusal why,
                              std::string_view systemReason) {
  std::string text = checkLine("таблица ") + std::string(path) + cp(" не записана: ") +
                     tableRefusalWords(why);
  if (!systemReason.empty()) text += ": " + std::string(systemReason);
  return text;
}

std::string checkTableNotWritten(std::string_view path, std::string_view systemReason) {
  return checkLine("таблица ") + std::string(path) + cp(" не записана: ") +
         std::string(systemReason);
}

std::string checkInterrupted() {
  return checkLine("проверка прервана (Ctrl-C); временные папки удалены");
}
std::string checkTerminalClosed() {
  return checkLine("терминал закрыт (SIGHUP); проверка прервана, временные папки удалены");
}
std::string checkTerminated() {
  return checkLine("проверка остановлена (SIGTERM); временные папки удалены");
}

namespace {

std::string_view causeOf(ReportFault fault) {
  switch (fault) {
    case ReportFault::Empty:
      return "";
    case ReportFault::ControlBytes:
      return "управляющий знак";
    case ReportFault::MixedLineEnds:
      return "концы строк CR LF и LF вперемешку";
    case ReportFault::NoBanner:
      return "нет заставки отчета";
    case ReportFault::StrangeLine:
      return "строка, какой программа здесь не пишет";
    case ReportFault::UnknownElement:
      return "нет такого типа конструкции";
    case ReportFault::TooManyLayers:
      return "слоев больше 10";
    case ReportFault::LinePastEnd:
      return "строка после конца отчета";
  }
  return "";
}

}  // namespace

std::string notAReport(ReportProblem problem) {
  if (problem.fault == ReportFault::Empty) return cp("пустой отчет");
  return cp("не отчет программы VARMIKON (строка ") + std::to_string(problem.lineNumber) + ": " +
         cp(causeOf(problem.fault)) + ")";
}

std::string verdictConsistent() { return cp("согласован"); }

std::string verdictUnverifiable() {
  return cp(
      "не проверен: результаты зависят от k утеплителя, напечатанного звездочками, "
      "а в данных (--data) его нет");
}

std::string verdictInconsistent(std::span<const std::string> differences, size_t more) {
  std::string verdict = cp("не согласован: ");
  for (size_t i = 0; i < differences.size(); ++i) verdict += (i > 0 ? "; " : "") + differences[i];
  if (more > 0) verdict += cp("; и еще ") + std::to_string(more);
  return verdict;
}

std::string verdictDifference(std::string_view quantity, std::string_view printed,
                              std::string_view recomputed) {
  const std::string reached = recomputed.empty() ? cp("нет") : std::string(recomputed);
  return std::string(quantity) + cp(": напечатано ") + std::string(printed) + cp(", по расчету ") +
         reached;
}

std::string verdictIncompleteAfter(std::string_view section) {
  return cp("неполный: обрывается после ") + std::string(section);
}

std::string verdictIncompleteAtDegreeDayStop() {
  return cp("неполный: остановка по градусо-суткам вне таблиц");
}

std::string verdictIncompleteInBanner() { return cp("неполный: обрывается в заставке"); }

std::string verdictUpToHere(std::string_view incomplete) {
  return std::string(incomplete) + cp(", до этого места ");
}

std::string verdictStudentLineBlank() { return cp("(строка студента пуста)"); }

std::string verdictConverted(std::span<const ReportConversionWay> ways) {
  std::string note = "преобразован (";
  for (size_t i = 0; i < ways.size(); ++i) {
    if (i > 0) note += ", ";
    switch (ways[i]) {
      case ReportConversionWay::Utf8:
        note += "из UTF-8";
        break;
      case ReportConversionWay::Utf8WithBom:
        note += "из UTF-8 с BOM";
        break;
      case ReportConversionWay::Cp1251:
        note += "из CP1251";
        break;
      case ReportConversionWay::LfLineEnds:
        note += "концы строк LF";
        break;
      case ReportConversionWay::BlanksStripped:
        note += "пробелы в концах строк срезаны";
        break;
    }
  }
  return cp(note + "), ");
}

std::string differenceNoLine() { return cp("нет"); }
std::string differenceNoRow() { return cp("нет строки"); }

std::string differenceSurfaceRow(std::string_view AD) {
  return cp("строка таблицы температур AD = ") + std::string(AD);
}

std::string differenceSurfaceFigure(std::string_view figure, std::string_view AD) {
  return std::string(figure) + " (AD = " + std::string(AD) + ")";
}

std::string differenceLayerCount() { return cp("число слоев"); }

std::string differenceLayerMaterial(int layer) {
  return cp("слой ") + number(layer) + cp(": материал");
}

std::string differenceInsulationThickness(int layer) {
  return cp("AD (слой ") + number(layer) + ")";
}

std::string differenceEconomicResistance() { return cp("Rэк"); }
std::string differenceStoppedAtDegreeDays() { return cp("остановка: GSOT вне таблиц"); }
std::string differenceCityRow() { return cp("строка города"); }
std::string differenceRoomRow() { return cp("строка помещения"); }
std::string differenceBuildingType() { return cp("тип здания"); }

std::string differenceLayerMaterialRow(int layer) { return cp("материал слоя ") + number(layer); }

std::string differenceNotInData(std::string_view file) { return cp("нет в ") + std::string(file); }

std::string differenceOtherTypeInData(std::string_view file) {
  return cp("не того типа в ") + std::string(file);
}

std::string replaySame() { return cp("совпадает"); }

std::string replayDiffers(int lineNumber, std::string_view handedIn, std::string_view replayed) {
  return cp("не совпадает: строка ") + std::to_string(lineNumber) + cp(": в отчете \"") +
         std::string(handedIn) + cp("\", при повторе \"") + std::string(replayed) + "\"";
}

std::string replayNoReportBeside(std::string_view results) {
  return cp("отчета рядом нет; ") + std::string(results);
}

std::string replayNoResults() { return cp("результатов нет"); }
std::string replayReportUnreadable() { return cp("отчет рядом не читается"); }

std::string replayRunFailed(std::string_view errorLine) {
  return cp("; прогон окончен с ошибкой: ") + std::string(errorLine);
}

}  // namespace varmikon::failure_lines
