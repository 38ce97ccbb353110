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

// A report not closed, as at the end of a test, still gets its lines; a failure then has
// nobody left to tell.
ReportFile::~ReportFile() {
  try {
    flush();
  } catch (const RunEnd&) {
  }
  if (fd_ >= 0) ::close(fd_);
}

void ReportFile::writeLines(const LineFormat& format, std::span<const FieldValue> values) {
  for (const auto& line : formatLines(format, values)) writeLine(line);
}

void ReportFile::writeLine(std::string_view line) {
  if (fd_ < 0) fail(failure_lines::ReportStep::UseClosed, EBADF);
  pending_.append(line);
  pending_ += "\r\n";
}

void ReportFile::flush() {
  if (pending_.empty()) return;
  if (!started_) {
    started_ = true;
    // Writes append, so a report emptied meanwhile by someone else goes on from its new end
    // instead of after a gap of NUL bytes.
    fd_ = emptyReportFile(fd_, path_);
  }
  size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      pending_.clear();
      fail(failure_lines::ReportStep::Write, error);
    }
    done += static_cast<size_t>(n);
  }
  pending_.clear();
}

void ReportFile::close() {
  if (fd_ < 0) return;
  try {
    flush();
  } catch (const RunEnd&) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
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
