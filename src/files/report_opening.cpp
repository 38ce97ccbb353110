#include "files/report_opening.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "codepage/cp866.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

[[noreturn]] void refuse(int fd, const std::string& line) {
  if (fd >= 0) ::close(fd);
  failRun(line);
}

[[noreturn]] void refuseLink(const std::string& path) {
  failRun(cp("varmikon: отчет ") + path +
          cp(" - символическая ссылка, а не обычный файл; программа не пишет отчет по "
             "ссылке, уберите ее и запустите программу снова"));
}

[[noreturn]] void refuseNotRegular(int fd, const std::string& path) {
  refuse(fd, cp("varmikon: отчет ") + path +
                 cp(" - не обычный файл (папка, канал или устройство); уберите его и "
                    "запустите программу снова"));
}

}  // namespace

int openReportFile(const std::string& path) {
  // Without O_NONBLOCK a FIFO would hold the run here until someone reads it.
  const int fd = ::open(path.c_str(),
                        O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP) refuseLink(path);
    if (error == EISDIR || error == ENXIO) refuseNotRegular(-1, path);
    failRun("varmikon: the report file " + path + " cannot be created: " + std::strerror(error));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) refuseNotRegular(fd, path);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    refuse(fd, cp("varmikon: отчет ") + path +
                   cp(" уже пишет другой запуск программы в этой папке; дождитесь его конца "
                      "или запустите программу в другой папке"));
  }
  ::fcntl(fd, F_SETFL, O_APPEND);
  return fd;
}

}  // namespace varmikon
