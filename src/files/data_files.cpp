#include "files/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "failure/run_end.h"

namespace varmikon {

DataFile::DataFile(std::string name, const DataFileLocation& location)
    : name_(std::move(name)), lookedIn_(location.lookedIn) {
  const std::string& path = location.path;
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
    if (missing_) failRun("varmikon: the data file " + name_ + " is missing from " + lookedIn_);
    failRun("varmikon: the data file " + name_ + " ends after line " + std::to_string(linesRead_) +
            "; line " + std::to_string(linesRead_ + 1) + " is needed");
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
    failRun("varmikon: the data file " + name_ + ", line " + std::to_string(linesRead_) +
            ", columns " + std::to_string(error.firstColumn()) + "-" +
            std::to_string(error.lastColumn()) + ": " + error.reason());
  }
}

DataFile& DataFiles::open(const std::string& name) {
  if (!current_ || current_->name() != name) {
    current_ = std::make_unique<DataFile>(name, locateDataFile(folder_, installedFolder_, name));
  }
  return *current_;
}

void DataFiles::close() { current_.reset(); }

}  // namespace varmikon
