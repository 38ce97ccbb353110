#include "files/report_opening.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

[[noreturn]] void refuse(int fd, const std::string& line) {
  if (fd >= 0) ::close(fd);
  failRun(line);
}

}  // namespace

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
