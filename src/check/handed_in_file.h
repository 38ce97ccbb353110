#pragma once
// The files that students hand in, opened as untrusted input: never through a symbolic link,
// only regular files (a FIFO or a device is refused without waiting on it), each opened once
// and then looked at and read through that one descriptor, so that nothing can be put in its
// place between the look and the read.

#include <sys/types.h>

#include <optional>
#include <string>

namespace varmikon {

// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  int release();

 private:
  int fd_ = -1;
};

// Which file a descriptor or a path stands for, whatever the name it is reached by.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// Why a handed-in file is not read.
enum class Refusal {
  None,
  Missing,
  Link,        // a symbolic link, named and never followed
  FolderLink,  // the folder NAME of a NAME/OUT is a symbolic link
  NotRegular,  // a folder, a FIFO, a device or a socket
  Unreadable,  // no permission to read, or the read failed
  Unshowable,  // a name that cannot stand on the screen as it is (see shown_name.h)
};

struct OpenedFile {
  Refusal refusal = Refusal::None;
  Descriptor descriptor;  // open for reading, when not refused
  FileIdentity identity;
};

// Opens `name` (one component) in the folder open as `folder`, or AT_FDCWD.
OpenedFile openHandedIn(int folder, const std::string& name);

// Opens the folder `name` (one component) in `folder` without following a link; a folder
// that is not there is Missing.
OpenedFile openHandedInFolder(int folder, const std::string& name);

// A report named on the command line: the part a student handed in, the file itself, or
// the folder NAME with it when the file is the OUT of a student's folder NAME/OUT; the
// folders above are the teacher's and are taken as named.
struct NamedReport {
  std::string teachersFolder;  // "." when the path names none
  std::string studentsFolder;  // NAME of NAME/OUT, else empty
  std::string name;
  std::string handedInPart() const {
    return studentsFolder.empty() ? name : studentsFolder + "/" + name;
  }
};
NamedReport namedReport(const std::string& path);

// Opens a report named on the command line, following no link in the handed-in part.
OpenedFile openNamedReport(const NamedReport& report);

// The identity of `name` in `folder` as openHandedIn would reach it: a link is not followed.
std::optional<FileIdentity> identityOf(int folder, const std::string& name);

// Every byte of an open file from where it stands; nothing when a read fails.
std::optional<std::string> readWhole(int fd);

// Every byte of a file of the check's own, in a folder it made (a replay's report and error
// lines): opened without following a link; nothing when it cannot be opened or read.
std::optional<std::string> readOwnFile(const std::string& path);

}  // namespace varmikon
