#include "check/text_spool.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace varmikon {
namespace {

// A file of the check's own that no other process can reach by a name: made without one
// where the system allows it, else made and at once unlinked.
Descriptor unnamedFile() {
  std::error_code error;
  const std::string folder = std::filesystem::temp_directory_path(error).string();
  if (error) return Descriptor();
  Descriptor file(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600));
  if (file.isOpen()) return file;
  std::string pattern = folder + "/varmikon-check-XXXXXX";
  file = Descriptor(::mkostemp(pattern.data(), O_CLOEXEC));
  if (file.isOpen()) ::unlink(pattern.c_str());
  return file;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return true;
}

}  // namespace

TextSpool::TextSpool() : file_(unnamedFile()) {}

TextSpool::Place TextSpool::add(std::string_view text) {
  const Place place{end_, static_cast<std::uint32_t>(text.size())};
  if (file_.isOpen() && !writeAll(file_.get(), text)) {
    // A full disk, say: the texts written so far are read back, and the rest held here.
    std::string written(end_, '\0');
    if (::pread(file_.get(), written.data(), written.size(), 0) !=
        static_cast<ssize_t>(written.size())) {
      throw std::runtime_error(std::string("temporary file: ") + std::strerror(errno));
    }
    memory_ = std::move(written);
    file_ = Descriptor();
  }
  if (!file_.isOpen()) memory_.append(text);
  end_ += text.size();
  return place;
}

std::string TextSpool::read(Place place) const {
  if (place.size == 0) return {};
  if (!file_.isOpen()) return memory_.substr(place.offset, place.size);
  std::string row(place.size, '\0');
  size_t done = 0;
  while (done < row.size()) {
    const ssize_t count = ::pread(file_.get(), row.data() + done, row.size() - done,
                                  static_cast<off_t>(place.offset + done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0)
      throw std::runtime_error(std::string("temporary file: ") + std::strerror(errno));
    done += static_cast<size_t>(count);
  }
  return row;
}

}  // namespace varmikon
