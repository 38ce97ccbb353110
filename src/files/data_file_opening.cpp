#include "files/data_file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "codepage/cp866.h"
#include "files/data_file_checks.h"

namespace varmikon {
namespace {

std::string openFailure(const std::string& name, int error,
                        const std::string& lookedIn = "the working folder") {
  const std::string file = cp("varmikon: файл данных ") + name;
  switch (error) {
    case ENOENT:
      return "varmikon: the data file " + name + " is missing from " + lookedIn;
    case EACCES:
      return file + cp(" нельзя прочитать: нет права на чтение");
    case ELOOP:
      return file + cp(" - символическая ссылка, которая ведет по кругу");
    default:
      return file + cp(" не открывается: ") + std::strerror(error);
  }
}

std::string readAll(int fd, std::string& failureOut, const std::string& name) {
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      failureOut = openFailure(name, errno);
      break;
    }
    if (count == 0) break;
    content.append(buffer, static_cast<size_t>(count));
  }
  return content;
}

}  // namespace

OpenedDataFile readDataFile(const std::string& name, const std::string& path,
                            const std::string& lookedIn) {
  OpenedDataFile opened;
  // O_NONBLOCK: a FIFO under that name is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    opened.failure = openFailure(name, errno, lookedIn);
    return opened;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    opened.failure = openFailure(name, errno);
  } else if (S_ISDIR(status.st_mode)) {
    opened.failure =
        cp("varmikon: файл данных ") + name + cp(" в рабочей папке - папка, а не файл");
  } else if (!S_ISREG(status.st_mode)) {
    opened.failure =
        cp("varmikon: файл данных ") + name + cp(" - не обычный файл (канал или устройство)");
  } else {
    opened.content = readAll(fd, opened.failure, name);
  }
  ::close(fd);
  if (opened.failure.empty()) {
    if (auto problem = utf8Problem(name, opened.content)) opened.failure = *problem;
  }
  return opened;
}

}  // namespace varmikon
