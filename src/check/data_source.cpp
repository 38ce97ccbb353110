/*
 * Finds the data files and reads the reference tables, turning a failure into one error line. Each
 * name is resolved to a path and the file is read once as a test before the path is handed on; the
 * first failure ends the search. Whether the folder was named decides both where a file is looked
 * for and how its error line is worded.
 */
#include "check/data_source.h"

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>

#include "failure/failure_lines.h"
#include "files/data_file_opening.h"
#include "files/data_location.h"

namespace varmikon {
namespace {

constexpr const char* kTableFiles[] = {"BASE1", "BASE2", "BASE3"};

// The program's line for a file, said by the check of the folder it concerns.
std::string checkLineFor(const DataSource& source, const std::string& programLine) {
  return source.named ? failure_lines::checkDataFile(source.shownFolder, programLine)
                      : failure_lines::checkSays(programLine);
}

// The path of one file, or the error line when it is no data file to read.
std::variant<std::string, std::string> located(const DataSource& source, const char* name) {
  using Result = std::variant<std::string, std::string>;
  std::string path;
  std::string installedFolder;
  if (source.named) {
    path = source.folder + "/" + name;
    struct stat status {};
    // Only ENOENT counts as missing. After another stat error the zeroed status is no folder
    // either, so the path goes on to readDataFile.
    if (::stat(path.c_str(), &status) != 0 && errno == ENOENT) {
      return Result(std::in_place_index<1>,
                    failure_lines::checkDataFileMissing(source.shownFolder, name));
    }
    if (S_ISDIR(status.st_mode)) {
      return Result(std::in_place_index<1>,
                    failure_lines::checkDataFileIsFolder(source.shownFolder, name));
    }
  } else {
    const DataFileLocation location = locateDataFile(source.folder, source.installedFolder, name);
    path = location.path;
    installedFolder = location.installedFolder;
  }
  // Read here only for its failure line; the caller gets the path, not the contents.
  const OpenedDataFile opened = readDataFile(name, path, installedFolder);
  if (!opened.failure.empty()) {
    return Result(std::in_place_index<1>, checkLineFor(source, opened.failure));
  }
  // Both alternatives are strings, so the index alone tells a path (0) from an error line (1).
  return Result(std::in_place_index<0>, path);
}

}  // namespace

std::variant<std::vector<std::string>, std::string> locateData(const DataSource& source,
                                                               std::span<const char* const> names) {
  std::vector<std::string> paths;
  for (const char* name : names) {
    auto path = located(source, name);
    if (path.index() == 1) return std::get<1>(std::move(path));
    paths.push_back(std::get<0>(std::move(path)));
  }
  return paths;
}

std::variant<ReferenceData, std::string> loadData(const DataSource& source) {
  // Run first so that a file that is missing or is a folder gets its own line before the tables
  // are read.
  auto paths = locateData(source, kTableFiles);
  if (paths.index() == 1) return std::get<1>(std::move(paths));
  try {
    return readReferenceData(source.folder);
  } catch (const std::runtime_error& failure) {
    // Only a std::runtime_error becomes an error line; other exceptions pass to the caller.
    return checkLineFor(source, failure.what());
  }
}

}  // namespace varmikon
