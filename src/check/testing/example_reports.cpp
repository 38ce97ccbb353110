/*
 * Builds test input by cutting a text into lines, changing them and joining them again: answers
 * are UTF-8 with "\n" ends, reports are code page 866 with "\r\n" ends. Answers reach the built
 * program through a file in a temporary folder, and the report of that run is what the report
 * functions search and edit.
 */
#include "check/testing/example_reports.h"

#include <map>
#include <sstream>
#include <vector>

#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"
#include "report/report_reader.h"

namespace varmikon {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The end follows the last line too; no lines give an empty text.
std::string joined(const std::vector<std::string>& lines, const char* end) {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

}  // namespace

std::string exampleAnswers(const std::string& file) {
  return readWholeFile(std::string(VARMIKON_EXAMPLES_DIR) + "/" + file);
}

std::string withAnswerLine(const std::string& answers, size_t index, const std::string& line) {
  auto lines = linesOf(answers);
  // at() throws std::out_of_range for an index past the last line.
  lines.at(index) = line;
  return joined(lines, "\n");
}

std::string firstAnswerLines(const std::string& answers, size_t count) {
  auto lines = linesOf(answers);
  // A count above the number of lines adds empty ones: "a\nb" with 3 becomes "a\nb\n\n".
  lines.resize(count);
  return joined(lines, "\n");
}

ProgramRun runOnAnswerText(const std::string& answers) {
  const TempFolder folder;
  folder.write("answers.txt", answers);
  std::vector<std::string> dataFiles;
  for (const char* name : kDataFileNames) {
    dataFiles.push_back(std::string(VARMIKON_DATA_DIR) + "/" + name);
  }
  return runOnAnswers(VARMIKON_BINARY, dataFiles, folder.file("answers.txt"));
}

const std::string& exampleReport(const std::string& file) {
  // References to map elements stay valid as others are inserted, so the returned report may be
  // kept while more are made.
  static std::map<std::string, std::string> made;
  const auto found = made.find(file);
  if (found != made.end()) return found->second;
  return made[file] = runOnAnswerText(exampleAnswers(file)).report;
}

std::string withReportLine(const std::string& report, const std::string& start,
                           const std::string& line) {
  auto lines = reportLinesOf(report);
  for (auto& each : lines) {
    // rfind from position 0 tests the start of the line alone; the UTF-8 start is converted first
    // because the lines are code page 866 bytes.
    if (each.rfind(cp(start), 0) == 0) {
      each = cp(line);
      break;
    }
  }
  return joined(lines, "\r\n");
}

std::string withoutReportLine(const std::string& report, const std::string& start) {
  auto lines = reportLinesOf(report);
  for (auto each = lines.begin(); each != lines.end(); ++each) {
    if (each->rfind(cp(start), 0) == 0) {
      lines.erase(each);
      // erase() makes the iterator invalid, so the loop has to end here.
      break;
    }
  }
  return joined(lines, "\r\n");
}

std::string reportLineStarting(const std::string& report, const std::string& start) {
  for (const auto& line : reportLinesOf(report)) {
    if (line.rfind(cp(start), 0) == 0) return cp866ToUtf8(line);
  }
  return {};
}

}  // namespace varmikon
