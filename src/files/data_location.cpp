#include "files/data_location.h"

#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/auxv.h>
#endif

#include <filesystem>
#include <system_error>

#include "files/install_layout.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

// Anything of that name, a dangling link or a folder included: the run then reports what is
// wrong with it rather than quietly reading another file.
bool standsThere(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// The target of a symbolic link, however long: the buffer grows until the whole target fits.
std::string linkTarget(const char* link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(link, target.data(), target.size());
    if (length < 0) return "";
    if (static_cast<size_t>(length) < target.size()) {
      target.resize(static_cast<size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// The running program's file. The system names it in /proc/self/exe, with no link and no
// dot among its folders, except under a path longer than it can put in one page; the
// program was then started by a shorter path, relative to the working folder it started in
// (which the program never leaves), and that is the name it was started by.
struct ProgramFile {
  std::string path;
  bool systemsName = true;
};

ProgramFile programFile() {
  ProgramFile program{linkTarget("/proc/self/exe")};
#if defined(__linux__)
  if (program.path.empty()) {
    const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (started != nullptr) program = {started, false};
  }
#endif
  return program;
}

bool isFolder(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string installedDataFolder() {
  const ProgramFile program = programFile();
  if (program.path.empty()) return "";
  // Under the system's name the plain joined path is the folder the normal form names: one
  // look at it tells a program without an installation, as in its build tree, at once.
  const std::string joined =
      program.path.substr(0, program.path.rfind('/') + 1) + std::string(kDataFolderFromProgram);
  if (program.systemsName && !isFolder(joined)) return "";
  const fs::path folder =
      (fs::path(program.path).parent_path() / kDataFolderFromProgram).lexically_normal();
  std::error_code error;
  if (!fs::is_directory(folder, error)) return "";
  return folder.string();
}

DataFileLocation locateDataFile(const std::string& workingFolder,
                                const std::string& installedFolder, const std::string& name) {
  const std::string working = workingFolder + "/" + name;
  if (installedFolder.empty() || standsThere(working)) return {working, ""};
  const std::string installed = installedFolder + "/" + name;
  std::error_code error;
  if (fs::is_regular_file(installed, error)) return {installed, installedFolder};
  return {working, installedFolder};
}

}  // namespace varmikon
