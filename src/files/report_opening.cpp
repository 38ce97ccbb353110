#include "files/report_opening.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

[[noreturn]] void refuse(int fd, const std::string& line) {
  if (fd >= 0) ::close(fd);
  failRun(line);
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The report's folder, where its new file is made so that a rename can put it in place.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A new empty file renamed over the earlier report `fd` holds, keeping its permissions and
// taking the run's lock along; its descriptor, or -1 where it cannot be done, with nothing
// left behind.
int replaceByNewFile(int fd, const struct stat& earlier, const std::string& path) {
  if (earlier.st_uid != ::geteuid()) return -1;  // the file would change its owner
  std::string name = folderOf(path) + "/.OUT-XXXXXX";
  const int replacement = ::mkostemp(name.data(), O_APPEND | O_CLOEXEC);
  if (replacement < 0) return -1;
  struct stat named {};
  const bool replaced = ::fchmod(replacement, earlier.st_mode & 07777) == 0 &&
                        ::flock(replacement, LOCK_EX | LOCK_NB) == 0 &&
                        ::lstat(path.c_str(), &named) == 0 && sameFile(named, earlier) &&
                        ::rename(name.c_str(), path.c_str()) == 0;
  if (!replaced) {
    ::unlink(name.c_str());
    ::close(replacement);
    return -1;
  }
  ::close(fd);
  return replacement;
}

}  // namespace

int emptyReportFile(int fd, const std::string& path) {
  struct stat earlier {};
  if (::fstat(fd, &earlier) != 0) {
    failRun(failure_lines::reportFile(path, failure_lines::ReportStep::Replace,
                                      std::strerror(errno)));
  }
  if (earlier.st_size == 0) return fd;  // made by this run, or empty already
  const int replacement = replaceByNewFile(fd, earlier, path);
  if (replacement >= 0) return replacement;
  if (::ftruncate(fd, 0) != 0) {
    failRun(failure_lines::reportFile(path, failure_lines::ReportStep::Replace,
                                      std::strerror(errno)));
  }
  return fd;
}

int openReportFile(const std::string& path) {
  // Without O_NONBLOCK a FIFO would hold the run here until someone reads it.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP) failRun(failure_lines::reportIsLink(path));
    if (error == EISDIR || error == ENXIO) failRun(failure_lines::reportNotRegular(path));
    failRun(failure_lines::reportFile(path, failure_lines::ReportStep::Create,
                                      std::strerror(error)));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    refuse(fd, failure_lines::reportNotRegular(path));
  }
  // Another name of the same file (ln BASE1 OUT) would be overwritten by the report.
  if (status.st_nlink > 1) refuse(fd, failure_lines::reportIsHardLink(path));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) refuse(fd, failure_lines::reportLocked(path));
  ::fcntl(fd, F_SETFL, O_APPEND);
  return fd;
}

}  // namespace varmikon
