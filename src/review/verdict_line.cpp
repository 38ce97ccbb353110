#include "review/verdict_line.h"

#include "codepage/cp866.h"
#include "norms/economic_table.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

std::string describe(const Difference& difference) {
  if (difference.dataRow) {
    const std::string name = difference.printed.empty() ? "" : " " + difference.printed;
    return difference.quantity + name + ": " + difference.recomputed;
  }
  // A result the calculation does not reach, the stop for degree-days say, is none.
  const std::string recomputed = difference.recomputed.empty() ? cp("нет") : difference.recomputed;
  return difference.quantity + cp(": напечатано ") + difference.printed + cp(", по расчету ") +
         recomputed;
}

// Where a report that ends early stops: after which section.
std::string sectionName(ReportSection section) {
  switch (section) {
    case ReportSection::Banner:
      return cp("заставки");
    case ReportSection::StudentLine:
      return cp("строки студента");
    case ReportSection::AssignmentTitle:
      return cp("названия задания");
    case ReportSection::RegionTable:
      return cp("таблицы района");
    case ReportSection::RoomTable:
      return cp("таблицы помещения");
    case ReportSection::ConstructionType:
      return cp("типа конструкции");
    case ReportSection::MaterialsTable:
      return cp("таблицы материалов");
    case ReportSection::SurfaceTable:
      return cp("таблицы температур");
    case ReportSection::LayerTable:
      return cp("таблицы слоев");
    case ReportSection::SanitaryResults:
      return cp("строк RTR, RK, TN");
    case ReportSection::HeatingPeriod:
      return cp("строк ZOT, TOT");
    case ReportSection::DegreeDays:
      return cp("строки GSOT");
    case ReportSection::EconomicResistance:
      return cp("строки Rэк");
    case ReportSection::RecommendedThickness:
      return cp("строки ADU");
  }
  return {};
}

bool degreeDayStop(const RecordedReport& report) {
  if (report.lastSection != ReportSection::DegreeDays) return false;
  const auto GSOT = readPrintedWhole(report.GSOT);
  return GSOT && economicColumn(*GSOT) == 0;
}

void appendResult(std::string& text, const char* label, const std::string& field) {
  if (trimmed(field).empty()) return;
  if (!text.empty()) text += ", ";
  text += cp(label) + " " + trimmed(field);
}

}  // namespace

std::string studentOf(const RecordedReport& report) {
  const std::string student = trimmed(report.studentLine);
  return student.empty() ? cp("(строка студента пуста)") : student;
}

std::string consistencyVerdict(const std::vector<Difference>& allDifferences, bool all) {
  std::vector<Difference> differences;
  for (const Difference& difference : allDifferences) {
    if (!difference.unverifiable) differences.push_back(difference);
  }
  if (differences.empty() && !allDifferences.empty()) {
    return cp(
        "не проверен: результаты зависят от k утеплителя, напечатанного звездочками, "
        "а в данных (--data) его нет");
  }
  if (differences.empty()) return cp("согласован");
  std::string verdict = cp("не согласован: ");
  for (size_t i = 0; i < differences.size(); ++i) {
    if (i > 0) verdict += "; ";
    verdict += describe(differences[i]);
    if (!all) break;
  }
  if (!all && differences.size() > 1) {
    verdict += cp("; и еще ") + std::to_string(differences.size() - 1);
  }
  return verdict;
}

std::string incompleteNote(const RecordedReport& report) {
  if (degreeDayStop(report)) return cp("неполный: остановка по градусо-суткам вне таблиц");
  return cp("неполный: обрывается после ") + sectionName(report.lastSection);
}

std::string verdictOpening(const RecordedReport& report) {
  if (report.complete()) return {};
  return incompleteNote(report) + cp(", до этого места ");
}

std::string reportVerdict(const RecordedReport& report, const std::vector<Difference>& differences,
                          bool all) {
  return verdictOpening(report) + consistencyVerdict(differences, all);
}

std::string printedAD(const RecordedReport& report, int insulationLayer) {
  if (insulationLayer < 1 || static_cast<size_t>(insulationLayer) > report.layers.size()) return {};
  return report.layers[static_cast<size_t>(insulationLayer - 1)].thickness;
}

std::string keyResults(const RecordedReport& report, int insulationLayer) {
  std::string text;
  appendResult(text, "AD", printedAD(report, insulationLayer));
  appendResult(text, "RTR", report.RTR);
  appendResult(text, "RK", report.RK);
  appendResult(text, "GSOT", report.GSOT);
  appendResult(text, "Rэк", report.REK);
  appendResult(text, "ADU", report.ADU);
  return text;
}

}  // namespace varmikon
