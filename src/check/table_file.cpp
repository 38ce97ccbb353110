/*
 * Writes the CSV table without overwriting a file that is something else. The constructor opens an
 * existing file, records a refusal or its identity, and changes nothing on disk. Writing then goes
 * start, add as often as needed, finish; write does all three for a table held whole. start does
 * not look at the refusal, so the caller must do so first.
 */
#include "check/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "check/csv_writer.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

using failure_lines::TableRefusal;

// Repeats after short writes and interruptions; returns the system's reason on failure, nothing on
// success.
std::optional<std::string> writeAll(int fd, std::string_view bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::strerror(errno);
    written += static_cast<size_t>(count);
  }
  return std::nullopt;
}

}  // namespace

bool holdsTableOrNothing(const std::string& bytes) {
  // The table of reports held to their variants has a column more.
  for (const auto& header :
       {csvLine(csvHeader()), csvLine(withVariantColumn(csvHeader(), "вариант"))}) {
    // Only the beginning is compared, so a table with any rows below its header still counts.
    if (bytes.compare(0, header.size(), header) == 0) return true;
  }
  return bytes.empty();
}

bool holdsVariantTableOrNothing(const std::string& bytes) {
  const std::string header = csvLine(variantCsvHeader());
  return bytes.empty() || bytes.compare(0, header.size(), header) == 0;
}

TableFile::TableFile(std::string path, Replaceable replaceable) : path_(std::move(path)) {
  // Opened for reading and writing, as the content is checked now and replaced later through the
  // same descriptor. O_NOFOLLOW refuses a link as the last part of the path.
  file_ =
      Descriptor(::open(path_.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file_.isOpen()) {
    const int error = errno;
    if (error == ENOENT) return;  // made when the table is written
    struct stat status {};
    if (::lstat(path_.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
      refusal_ = TableRefusal::Link;
    } else if (error == ELOOP) {
      refusal_ = TableRefusal::Link;
    } else if (error == EISDIR || error == ENXIO) {
      refusal_ = TableRefusal::NotRegular;
    } else {
      refusal_ = TableRefusal::Unopenable;
      systemReason_ = std::strerror(error);
    }
    return;
  }
  struct stat status {};
  if (::fstat(file_.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    refusal_ = TableRefusal::NotRegular;
    return;
  }
  identity_ = {status.st_dev, status.st_ino};
  const auto bytes = readWhole(file_.get());
  if (!bytes || !replaceable(*bytes)) refusal_ = TableRefusal::NotATable;
}

// Compares device and inode, so another path or a hard link to the same file is found too.
bool TableFile::isAmong(const std::vector<FileIdentity>& files) const {
  return file_.isOpen() && std::find(files.begin(), files.end(), identity_) != files.end();
}

std::optional<std::string> TableFile::write(const std::string& table) {
  if (auto failure = start()) return failure;
  if (auto failure = add(table)) return failure;
  return finish();
}

std::optional<std::string> TableFile::start() {
  if (!file_.isOpen()) {
    // O_EXCL: a file or a link put under the name since it was looked at is not touched.
    file_ = Descriptor(
        ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file_.isOpen()) return std::strerror(errno);
  } else if (::ftruncate(file_.get(), 0) != 0 || ::lseek(file_.get(), 0, SEEK_SET) != 0) {
    return std::strerror(errno);
  }
  return std::nullopt;
}

std::optional<std::string> TableFile::add(std::string_view bytes) {
  return writeAll(file_.get(), bytes);
}

std::optional<std::string> TableFile::finish() {
  // close can report a write error that came late. release gives up ownership first, so the
  // descriptor is not closed twice.
  if (::close(file_.release()) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace varmikon
