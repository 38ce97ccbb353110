#include "files/data_file_opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "failure/failure_lines.h"
#include "files/data_file_checks.h"

namespace varmikon {
namespace {

std::string openFailure(const std::string& name, int error,
                        const std::string& installedFolder = "") {
  switch (error) {
    case ENOENT:
      if (!installedFolder.empty()) {
        return failure_lines::dataFileMissingHereAndInstalled(name, installedFolder);
      }
      return failure_lines::dataFileMissing(name);
    case EACCES:
      return failure_lines::dataFileUnreadable(name);
    case ELOOP:
      return failure_lines::dataFileLinkLoop(name);
    default:
      return failure_lines::dataFileNotOpened(name, std::strerror(error));
  }
}

// The whole file in one read of the size it has, asking one byte more: a read of a regular
// file that gives less than it was asked for has reached the end, and one that fills the
// buffer finds a file grown since, which is read on to its end.
std::string readAll(int fd, off_t size, std::string& failureOut, const std::string& name) {
  std::string content(static_cast<size_t>(size) + 1, '\0');
  size_t done = 0;
  for (;;) {
    const size_t asked = content.size() - done;
    const ssize_t count = ::read(fd, content.data() + done, asked);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      failureOut = openFailure(name, errno);
      break;
    }
    done += static_cast<size_t>(count);
    if (static_cast<size_t>(count) < asked) break;
    content.resize(content.size() * 2);
  }
  content.resize(done);
  return content;
}

}  // namespace

OpenedDataFile readDataFile(const std::string& name, const std::string& path,
                            const std::string& installedFolder) {
  OpenedDataFile opened;
  // O_NONBLOCK: a FIFO under that name is refused below instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    opened.failure = openFailure(name, errno, installedFolder);
    return opened;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    opened.failure = openFailure(name, errno);
  } else if (S_ISDIR(status.st_mode)) {
    opened.failure = failure_lines::dataFileIsFolder(name);
  } else if (!S_ISREG(status.st_mode)) {
    opened.failure = failure_lines::dataFileNotRegular(name);
  } else {
    opened.content = readAll(fd, status.st_size, opened.failure, name);
  }
  ::close(fd);
  if (opened.failure.empty()) {
    if (auto problem = utf8Problem(name, opened.content)) opened.failure = *problem;
  }
  return opened;
}

}  // namespace varmikon
