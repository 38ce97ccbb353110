/*
 * Lists the answer files of one class folder, finds the reports that belong to each, and locates
 * the first line where two report texts differ. The folder is opened once, and later lookups pass
 * its descriptor with a name instead of building a path again. Answer names lead to reports
 * through their stem: "a.txt" leads to "a.OUT" and to "OUT" inside the folder "a".
 */
#include "check/class_replay.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "report/report_reader.h"

namespace varmikon {
namespace {

// The strict comparison leaves out a file named just ".txt", whose stem would be empty.
bool endsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string stemOf(const std::string& answerName) {
  // The 4 is the length of ".txt", so the name must end that way, as those kept in names_ do.
  return answerName.substr(0, answerName.size() - 4);
}

// The names in an open folder; the descriptor stays the caller's.
std::vector<std::string> namesIn(int folder) {
  // closedir also closes the descriptor given to fdopendir, so the listing works on a duplicate.
  // Both share one read position, which the listing leaves at the end.
  const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  DIR* directory = listing < 0 ? nullptr : ::fdopendir(listing);
  if (directory == nullptr) throw std::system_error(errno, std::generic_category());
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(directory)) names.emplace_back(entry->d_name);
  ::closedir(directory);
  return names;
}

}  // namespace

ClassFolder::ClassFolder(const std::string& path)
    : folder_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!folder_.isOpen()) throw std::system_error(errno, std::generic_category());
  for (std::string& name : namesIn(folder_.get())) {
    if (endsWith(name, ".txt")) names_.push_back(std::move(name));
  }
  // readdir promises no order; sorting makes the order of the answers repeatable.
  std::sort(names_.begin(), names_.end());
}

OpenedFile ClassFolder::openAnswers(const std::string& answerName) const {
  return openHandedIn(folder_.get(), answerName);
}

std::vector<ReportBeside> ClassFolder::reportsBeside(const std::string& answerName) const {
  const std::string stem = stemOf(answerName);
  std::vector<ReportBeside> found;
  ReportBeside flat{stem + ".OUT", openHandedIn(folder_.get(), stem + ".OUT")};
  if (flat.file.refusal != Refusal::Missing) {
    // Read before the move below. An accepted flat report ends the search, while a refused one
    // stays in the result and the folder is still tried, so two entries can come back.
    const bool accepted = flat.file.refusal == Refusal::None;
    found.push_back(std::move(flat));
    if (accepted) return found;
  }
  OpenedFile own = openHandedInFolder(folder_.get(), stem);
  // A folder refused as a link is listed under its bare stem. Its other refusals add no entry.
  if (own.refusal == Refusal::FolderLink) {
    found.push_back({stem, std::move(own)});
  } else if (own.refusal == Refusal::None) {
    ReportBeside inside{stem + "/OUT", openHandedIn(own.descriptor.get(), "OUT")};
    if (inside.file.refusal != Refusal::Missing) found.push_back(std::move(inside));
  }
  return found;
}

// Unlike reportsBeside, this does not stop at an accepted flat report: both places are tried for
// every answer, and names without an identity are skipped.
std::vector<FileIdentity> ClassFolder::identities() const {
  std::vector<FileIdentity> identities;
  const auto add = [&identities](int folder, const std::string& name) {
    if (const auto identity = identityOf(folder, name)) identities.push_back(*identity);
  };
  for (const std::string& name : names_) {
    add(folder_.get(), name);
    add(folder_.get(), stemOf(name) + ".OUT");
    const OpenedFile own = openHandedInFolder(folder_.get(), stemOf(name));
    if (own.refusal == Refusal::None) add(own.descriptor.get(), "OUT");
  }
  return identities;
}

std::optional<LineDifference> firstDifferingLine(const std::string& handedIn,
                                                 const std::string& replayed) {
  if (handedIn == replayed) return std::nullopt;
  const auto a = reportLinesOf(handedIn);
  const auto b = reportLinesOf(replayed);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  // Lines alike to the end: the bytes differ in their line ends.
  LineDifference difference{static_cast<int>(i) + 1, i < a.size() ? a[i] : "",
                            i < b.size() ? b[i] : ""};
  // The loop stopped one past the last line, so the number is drawn back: three equal lines give
  // 3, not 4, with both texts empty. If only one side has ended, its text is empty and the number
  // stays that of the other's extra line.
  if (i == a.size() && i == b.size()) difference.lineNumber = static_cast<int>(i);
  return difference;
}

}  // namespace varmikon
