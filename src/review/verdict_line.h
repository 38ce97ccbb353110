#pragma once
// The one line per report or answer file that the teacher reads, in Russian (code page 866).

#include <string>
#include <vector>

#include "report/recorded_report.h"
#include "report/report_text.h"
#include "review/difference.h"

namespace varmikon {

// The student line without its trailing blanks, or a note that it is blank.
std::string studentOf(const RecordedReport& report);

// "согласован", or "не согласован: " and the first difference (every one when `all`).
std::string consistencyVerdict(const std::vector<Difference>& differences, bool all);

// "неполный: ..." for a report that ends early: where it ends, and whether it is the stop
// for degree-days outside the economic tables.
std::string incompleteNote(const RecordedReport& report);

// What the verdict of a report says before its differences: nothing for a complete report,
// else its incomplete note and ", до этого места ".
std::string verdictOpening(const RecordedReport& report);

// The whole verdict of a checked report, after the file and the student.
std::string reportVerdict(const RecordedReport& report, const std::vector<Difference>& differences,
                          bool all);

// "преобразован (...), " for a report converted after the run wrote it: how; empty for
// one as the run wrote it.
std::string conversionNote(const ReportConversions& conversions);

// The insulation layer's printed thickness, for layer 1 to N; empty otherwise.
std::string printedAD(const RecordedReport& report, int insulationLayer);

// The key results of a report: AD, RTR, RK, GSOT, Rэк and ADU as printed.
std::string keyResults(const RecordedReport& report, int insulationLayer);

}  // namespace varmikon
