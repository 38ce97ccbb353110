/*
 * Opens handed-in files relative to an open folder and reads them through the descriptor so
 * gained. A file is opened first and its kind is then checked on the descriptor itself, so the
 * check and the later read concern the same file. A failed open is turned into a Refusal, and a
 * path from the command line is first split into the teacher's part, where links are followed, and
 * the student's part, where they are not.
 */
#include "check/handed_in_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace varmikon {
namespace {

FileIdentity identityIn(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Why `name` in `folder` could not be opened: a link there is named as a link whatever the
// error the refused open gave for it.
Refusal refusalAfter(int error, int folder, const std::string& name) {
  // A second look at the name, used only to word the refusal; nothing is opened on the strength of
  // it.
  struct stat status {};
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISLNK(status.st_mode)) {
    return Refusal::Link;
  }
  switch (error) {
    case ENOENT:
      return Refusal::Missing;
    // Reached when the name is no longer a link by the time of the look above.
    case ELOOP:
      return Refusal::Link;
    case ENOTDIR:
    case EISDIR:
    case ENXIO:
      return Refusal::NotRegular;
    default:
      return Refusal::Unreadable;
  }
}

OpenedFile opened(int flags, int folder, const std::string& name, bool wantFolder) {
  OpenedFile file;
  Descriptor fd(::openat(folder, name.c_str(), flags));
  if (!fd.isOpen()) {
    // errno is passed by value, before the fstatat in refusalAfter can overwrite it.
    file.refusal = refusalAfter(errno, folder, name);
    return file;
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) {
    file.refusal = Refusal::Unreadable;
    return file;
  }
  const bool fits = wantFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
  if (!fits) {
    file.refusal = Refusal::NotRegular;
    return file;
  }
  // A regular file reads as it would without O_NONBLOCK; the flag only kept a FIFO from
  // holding the open.
  if (!wantFolder) ::fcntl(fd.get(), F_SETFL, 0);
  file.identity = identityIn(status);
  file.descriptor = std::move(fd);
  return file;
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed first, or it would leak; the self-check keeps a move
    // onto itself from closing the file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int Descriptor::release() {
  const int fd = fd_;
  // With -1 left behind, the destructor closes nothing and the caller owns the descriptor.
  fd_ = -1;
  return fd;
}

OpenedFile openHandedIn(int folder, const std::string& name) {
  // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK lets a FIFO without a writer open at
  // once, to be refused by its kind.
  return opened(O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, folder, name, false);
}

OpenedFile openHandedInFolder(int folder, const std::string& name) {
  OpenedFile file =
      opened(O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, folder, name, true);
  // With O_DIRECTORY a link may fail as ENOTDIR; refusalAfter still finds the link, and it is
  // renamed here to tell it from a link in place of the file.
  if (file.refusal == Refusal::Link) file.refusal = Refusal::FolderLink;
  return file;
}

NamedReport namedReport(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path given(path);
  const fs::path folder = given.parent_path();
  const std::string folderName = folder.filename().string();
  NamedReport report;
  report.name = given.filename().string();
  // "group/ivanov/OUT" gives "group", "ivanov" and "OUT"; "group/b.OUT" gives "group", no
  // student's folder and "b.OUT". In "./OUT" the folder is no student's name, so it stays with the
  // teacher's part.
  const bool studentsFolder =
      report.name == "OUT" && !folderName.empty() && folderName != "." && folderName != "..";
  const fs::path teachers = studentsFolder ? folder.parent_path() : folder;
  report.teachersFolder = teachers.empty() ? "." : teachers.string();
  if (studentsFolder) report.studentsFolder = folderName;
  return report;
}

OpenedFile openNamedReport(const NamedReport& report) {
  const Descriptor top(::open(report.teachersFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top.isOpen()) {
    OpenedFile file;
    file.refusal = errno == ENOENT ? Refusal::Missing : Refusal::Unreadable;
    return file;
  }
  if (report.studentsFolder.empty()) return openHandedIn(top.get(), report.name);
  const OpenedFile student = openHandedInFolder(top.get(), report.studentsFolder);
  if (student.refusal != Refusal::None) return OpenedFile{student.refusal, Descriptor(), {}};
  // The student's folder stays open until this open is done, so the file is sought in the very
  // folder that was checked.
  return openHandedIn(student.descriptor.get(), report.name);
}

std::optional<FileIdentity> identityOf(int folder, const std::string& name) {
  struct stat status {};
  // Any failure gives nothing, not only a missing name.
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  return identityIn(status);
}

std::optional<std::string> readWhole(int fd) {
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is tried again; any other error drops the bytes gathered so
    // far. An empty file gives an empty string, not nothing.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

std::optional<std::string> readOwnFile(const std::string& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!file.isOpen()) return std::nullopt;
  return readWhole(file.get());
}

}  // namespace varmikon
