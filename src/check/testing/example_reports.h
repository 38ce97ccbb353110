#pragma once
// Reports made in the tests by running the program on answer files, as a student's run
// makes them.

#include <string>

#include "check/program_run.h"

namespace varmikon {

// The answer file of examples/ (UTF-8 lines).
std::string exampleAnswers(const std::string& file);

// The answers with line `index` (from 0) replaced.
std::string withAnswerLine(const std::string& answers, size_t index, const std::string& line);

// The answers cut after their first `count` lines.
std::string firstAnswerLines(const std::string& answers, size_t count);

// The program's run on these answers with the shipped data.
ProgramRun runOnAnswerText(const std::string& answers);

// The report of an example's answer file, made once.
const std::string& exampleReport(const std::string& file);

// A report line (code page 866) replaced: the first line that starts with `start` (UTF-8)
// becomes `line` (UTF-8); the report is returned unchanged if none does.
std::string withReportLine(const std::string& report, const std::string& start,
                           const std::string& line);

// The report without the first line that starts with `start` (UTF-8).
std::string withoutReportLine(const std::string& report, const std::string& start);

// The report line that starts with `start` (UTF-8), in UTF-8; empty if none.
std::string reportLineStarting(const std::string& report, const std::string& start);

}  // namespace varmikon
