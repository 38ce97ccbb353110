#pragma once
// The file that --csv names for the table. It is looked at before anything is checked and
// written after: never through a symbolic link, only a regular file, never one of the files
// being checked, and only a file that is absent, empty or a table this program wrote.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/handed_in_file.h"
#include "failure/failure_lines.h"

namespace varmikon {

// Whether the bytes are a table of this program, or nothing yet.
bool holdsTableOrNothing(const std::string& bytes);

// Whether the bytes are a table of variants of this program, or nothing yet.
bool holdsVariantTableOrNothing(const std::string& bytes);

class TableFile {
 public:
  // Whether the bytes are a table that may be replaced.
  using Replaceable = bool (*)(const std::string& bytes);

  // Opens the file if it is there, without changing it.
  explicit TableFile(std::string path, Replaceable replaceable = holdsTableOrNothing);

  // Why the table may not go there; nothing when it may.
  const std::optional<failure_lines::TableRefusal>& refusal() const { return refusal_; }
  // The system's reason, for a file that could not be opened.
  const std::string& systemReason() const { return systemReason_; }

  // Whether the file stands for one of these.
  bool isAmong(const std::vector<FileIdentity>& files) const;

  // Writes the table in place of what the file held, creating it if it was absent (never
  // through a link put there meanwhile); the system's reason when it could not.
  std::optional<std::string> write(const std::string& table);

  // The same in parts, for a table too large to hold at once: start() empties the file (or
  // makes it), each add() puts bytes after what is there, finish() closes it. Each returns
  // the system's reason when it fails.
  std::optional<std::string> start();
  std::optional<std::string> add(std::string_view bytes);
  std::optional<std::string> finish();

 private:
  std::string path_;
  Descriptor file_;  // the file as it stood, when it was there
  FileIdentity identity_;
  std::optional<failure_lines::TableRefusal> refusal_;
  std::string systemReason_;
};

}  // namespace varmikon
