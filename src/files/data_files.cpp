#include "files/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {

DataFile::DataFile(std::string name, const std::string& path) : name_(std::move(name)) {
  stream_.open(path, std::ios::binary);
  if (!stream_) {
    missing_ = true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
}

std::string DataFile::readLine() {
  std::string line;
  if (missing_ || !std::getline(stream_, line)) {
    if (missing_) failRun(failure_lines::dataFileMissing(name_));
    failRun(failure_lines::dataFileEnds(name_, linesRead_));
  }
  ++linesRead_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string DataFile::readTextLine(size_t length) {
  std::string line = readLine();
  line.resize(length, ' ');
  return line;
}

void DataFile::readFields(const LineFormat& format, std::span<const FieldTarget> targets) {
  const std::string line = readLine();
  try {
    varmikon::readFields(format, line, targets);
  } catch (const FieldError& error) {
    failRun(failure_lines::dataFileBadField(name_, linesRead_, error.firstColumn(),
                                            error.lastColumn(), error.reason()));
  }
}

DataFile& DataFiles::open(const std::string& name) {
  if (!current_ || current_->name() != name) {
    current_ = std::make_unique<DataFile>(name, folder_ + "/" + name);
  }
  return *current_;
}

void DataFiles::close() { current_.reset(); }

}  // namespace varmikon
