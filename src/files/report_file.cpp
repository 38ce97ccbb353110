#include "files/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/report_opening.h"
#include "notation/field_writer.h"
#include "failure/run_end.h"

namespace varmikon {

ReportFile::ReportFile(std::string path) : path_(std::move(path)) {
  fd_ = openReportFile(path_);
}

ReportFile::~ReportFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ReportFile::writeLines(const LineFormat& format, std::span<const FieldValue> values) {
  std::string text;
  for (const auto& line : formatLines(format, values)) {
    text += line;
    text += "\r\n";
  }
  writeText(text);
}

void ReportFile::writeLine(std::string_view line) {
  std::string text(line);
  text += "\r\n";
  writeText(text);
}

// Each group of lines goes to the file at once, so whatever ends the run, the report
// holds every line written before.
void ReportFile::writeText(const std::string& text) {
  if (fd_ < 0) fail(failure_lines::ReportStep::UseClosed, EBADF);
  if (!written_) {
    written_ = true;
    // Discards an earlier run's report. Writes append, so a report emptied meanwhile by
    // someone else goes on from its new end instead of after a gap of NUL bytes.
    if (::ftruncate(fd_, 0) != 0) fail(failure_lines::ReportStep::Replace, errno);
  }
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(failure_lines::ReportStep::Write, n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
}

void ReportFile::close() {
  if (fd_ < 0) return;
  const bool stillThere = stillAtItsPath();
  const int result = ::close(fd_);
  fd_ = -1;
  if (!stillThere) failRun(failure_lines::reportRemoved(path_));
  if (result != 0 && errno != EINTR) fail(failure_lines::ReportStep::Close, errno);
}

// The file written is the one its path names: not removed, with its folder or alone, nor
// replaced by another file or a link while the run went on.
bool ReportFile::stillAtItsPath() const {
  struct stat written {};
  struct stat named {};
  if (::fstat(fd_, &written) != 0 || ::lstat(path_.c_str(), &named) != 0) return false;
  return written.st_dev == named.st_dev && written.st_ino == named.st_ino;
}

void ReportFile::fail(failure_lines::ReportStep step, int error) const {
  failRun(failure_lines::reportFile(path_, step, std::strerror(error)));
}

}  // namespace varmikon
