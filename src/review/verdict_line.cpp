/*
 * Turns a checked report and its differences into the phrases of a verdict, in code page 866. The
 * functions keep no state: `reportVerdict` puts the opening for an incomplete report before the
 * judgement on the differences, and the fixed wording comes from `failure_lines`. The key results
 * are the report's own printed fields, trimmed but not recomputed.
 */
#include "review/verdict_line.h"

#include "codepage/cp866.h"
#include "failure/failure_lines.h"
#include "norms/economic_table.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

std::string describe(const Difference& difference) {
  // For a data row `recomputed` is worded as a finding, such as "нет в BASE3", so it follows the
  // colon directly instead of being set against the printed value.
  if (difference.dataRow) {
    const std::string name = difference.printed.empty() ? "" : " " + difference.printed;
    return difference.quantity + name + ": " + difference.recomputed;
  }
  // A result the calculation does not reach, the stop for degree-days say, is none.
  return failure_lines::verdictDifference(difference.quantity, difference.printed,
                                          difference.recomputed);
}

// Where a report that ends early stops: after which section.
std::string sectionName(ReportSection section) {
  // The names are in the genitive because they complete "обрывается после ...".
  switch (section) {
    case ReportSection::None:
      return {};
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

// A last line GSOT is not enough: the value must also read as a whole number and have no economic
// column, as 1474 has none. With a GSOT inside the tables the report counts as merely broken off
// there.
bool degreeDayStop(const RecordedReport& report) {
  if (report.lastSection != ReportSection::DegreeDays) return false;
  const auto GSOT = readPrintedWhole(report.GSOT);
  return GSOT && economicColumn(*GSOT) == 0;
}

// A blank field drops its label too, and the comma depends on the text so far, so a missing first
// result leaves no leading comma.
void appendResult(std::string& text, const char* label, const std::string& field) {
  if (trimmed(field).empty()) return;
  if (!text.empty()) text += ", ";
  text += cp(label) + " " + trimmed(field);
}

}  // namespace

std::string studentOf(const RecordedReport& report) {
  const std::string student = trimmed(report.studentLine);
  return student.empty() ? failure_lines::verdictStudentLineBlank() : student;
}

std::string consistencyVerdict(const std::vector<Difference>& allDifferences, bool all) {
  std::vector<Difference> differences;
  for (const Difference& difference : allDifferences) {
    if (!difference.unverifiable) differences.push_back(difference);
  }
  // Differences that are all unverifiable prove neither verdict. Beside a verifiable one they are
  // dropped and not counted.
  if (differences.empty() && !allDifferences.empty()) {
    return failure_lines::verdictUnverifiable();
  }
  if (differences.empty()) return failure_lines::verdictConsistent();
  std::vector<std::string> described;
  for (const Difference& difference : differences) {
    described.push_back(describe(difference));
    if (!all) break;
  }
  // The second argument is the number left undescribed: three differences without `all` give one
  // description and 2. At least one is described here, so the unsigned subtraction cannot wrap.
  return failure_lines::verdictInconsistent(described, differences.size() - described.size());
}

std::string incompleteNote(const RecordedReport& report) {
  // This test comes first because such a report also has a section name and would otherwise read
  // as broken off after GSOT.
  if (degreeDayStop(report)) return failure_lines::verdictIncompleteAtDegreeDayStop();
  if (report.lastSection == ReportSection::None) return failure_lines::verdictIncompleteInBanner();
  return failure_lines::verdictIncompleteAfter(sectionName(report.lastSection));
}

std::string verdictOpening(const RecordedReport& report) {
  if (report.complete()) return {};
  return failure_lines::verdictUpToHere(incompleteNote(report));
}

std::string reportVerdict(const RecordedReport& report, const std::vector<Difference>& differences,
                          bool all) {
  return verdictOpening(report) + consistencyVerdict(differences, all);
}

std::string conversionNote(const ReportConversions& conversions) {
  if (!conversions.any()) return {};
  using Way = ReportConversionWay;
  std::vector<Way> ways;
  // The byte order mark is reported only together with UTF-8.
  if (conversions.utf8) ways.push_back(conversions.byteOrderMark ? Way::Utf8WithBom : Way::Utf8);
  if (conversions.cp1251) ways.push_back(Way::Cp1251);
  if (conversions.lfLineEnds) ways.push_back(Way::LfLineEnds);
  if (conversions.blanksStripped) ways.push_back(Way::BlanksStripped);
  return failure_lines::verdictConverted(ways);
}

std::string printedAD(const RecordedReport& report, int insulationLayer) {
  // Layers count from 1, so layer 2 is `layers[1]`. Testing for less than 1 first keeps 0, which
  // means no results, from becoming a huge index.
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
