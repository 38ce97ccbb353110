#pragma once
// The teacher's check's own error lines and the causes it names a report unchecked with, in
// code page 866; the command puts "varmikon-check: " before an error line.

#include <string>
#include <string_view>

namespace varmikon::check_lines {

// Why a handed-in report was not checked.
std::string reportUnreadable();
std::string notAReport(int lineNumber);
std::string reportNotChecked(std::string_view cause);

// The reference files for the rows of the reports.
std::string noDataForRows();
std::string noDataForReplay();
std::string dataFileMissingIn(std::string_view folder, std::string_view name);

std::string tableNotWritten(std::string_view file);
std::string folderUnreadable(std::string_view folder);
std::string usage(std::string_view problem);

// A replayed run and the report handed in beside its answers.
std::string replayEndedWithError(std::string_view errorLine);
std::string handedInReportUnreadable();

}  // namespace varmikon::check_lines
