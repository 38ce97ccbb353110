#include "failure/check_lines.h"

#include "codepage/cp866.h"

namespace varmikon::check_lines {

std::string reportUnreadable() { return cp("не читается"); }

std::string notAReport(int lineNumber) {
  return cp("не отчет программы VARMIKON (строка ") + std::to_string(lineNumber) + ")";
}

std::string reportNotChecked(std::string_view cause) {
  return cp("не проверен: ") + std::string(cause);
}

std::string noDataForRows() {
  return cp("файлы BASE1-BASE3 не найдены: строки данных не сверяются");
}

std::string noDataForReplay() { return cp("файлы данных не найдены: укажите --data"); }

std::string dataFileMissingIn(std::string_view folder, std::string_view name) {
  return std::string(folder) + cp(": нет файла данных ") + std::string(name);
}

std::string tableNotWritten(std::string_view file) {
  return std::string(file) + cp(": таблица не записана");
}

std::string folderUnreadable(std::string_view folder) {
  return std::string(folder) + cp(": папка не читается");
}

std::string usage(std::string_view problem) {
  return std::string(problem) + cp(" (справка: varmikon-check --help)");
}

std::string replayEndedWithError(std::string_view errorLine) {
  return cp("; прогон окончен с ошибкой: ") + std::string(errorLine);
}

std::string handedInReportUnreadable() { return cp("отчет рядом не читается"); }

}  // namespace varmikon::check_lines
