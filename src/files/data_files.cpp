/*
 * Hands out an opened file line by line or field by field, and ends the run when that fails. The
 * constructor takes in the whole content or the reason it could not be read, and that reason waits
 * for the first read. The reading methods go through readLine, which advances the position and the
 * line count named in error lines.
 */
#include "files/data_files.h"

#include <algorithm>

#include "failure/failure_lines.h"
#include "failure/run_end.h"
#include "files/data_file_checks.h"
#include "files/data_file_opening.h"

namespace varmikon {

DataFile::DataFile(std::string name, const DataFileLocation& location) : name_(std::move(name)) {
  OpenedDataFile opened = readDataFile(name_, location.path, location.installedFolder);
  content_ = std::move(opened.content);
  failure_ = std::move(opened.failure);
}

std::string_view DataFile::readLine() {
  if (!failure_.empty()) failRun(failure_);
  if (nextLine_ >= content_.size()) failRun(failure_lines::dataFileEnds(name_, linesRead_));
  // The whole file at its first line: one pass over all of it costs less than one a line.
  if (linesRead_ == 0) checkEachLine_ = mayHoldControlCharacters(content_);
  // Without a line feed ahead, find gives npos, and min makes the line run to the end of the
  // content.
  const size_t end = std::min(content_.find('\n', nextLine_), content_.size());
  std::string_view line(content_.data() + nextLine_, end - nextLine_);
  // Content that ends in a line feed thus gives no extra empty line.
  nextLine_ = end + 1;
  ++linesRead_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (checkEachLine_) checkDataLine(name_, linesRead_, line);
  return line;
}

std::string DataFile::readTextLine(size_t length) {
  std::string line(readLine().substr(0, length));
  line.resize(length, ' ');
  return line;
}

void DataFile::readFields(const LineFormat& format, std::span<const FieldTarget> targets) {
  const std::string_view line = readLine();
  endOnProblem(varmikon::readFields(format, line, targets));
}

// Relies on readLine having counted the line already, so that linesRead_ is the number of the
// faulty one.
void DataFile::endOnProblem(const std::optional<FieldProblem>& problem) const {
  if (!problem) return;
  failRun(failure_lines::dataFileBadField(name_, linesRead_, problem->firstColumn,
                                          problem->lastColumn,
                                          failure_lines::numberProblem(problem->why)));
}

DataFile DataFiles::open(const std::string& name) const {
  return DataFile(name, locateDataFile(folder_, installedFolder_, name));
}

}  // namespace varmikon
