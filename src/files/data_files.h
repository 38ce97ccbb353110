#pragma once
// The reference and template files, opened by name in the working folder (or, failing that,
// in the installation's data folder) and read line by line. Each opening reads the file
// afresh, since a command at a pause may have changed it, and hands it over whole as a value
// of its own: what reads it owns it, and no opening can take it away.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "files/data_location.h"
#include "notation/bound_format.h"
#include "notation/field_reader.h"
#include "notation/line_format.h"

namespace varmikon {

// One data file, read whole at its opening and closed at once; every read takes the next
// line (without its CR LF, in code page 866), parsed where it stands in the file's bytes.
class DataFile {
 public:
  DataFile(std::string name, const DataFileLocation& location);

  // The next line, valid as long as the file; ends the run when the file has no further
  // line.
  std::string_view readLine();
  // The next line, cut or padded with blanks to the given length.
  std::string readTextLine(size_t length);
  // The next line read by a format into the targets; ends the run naming the file, the
  // line and the field when a numeric field holds no number.
  void readFields(const LineFormat& format, std::span<const FieldTarget> targets);
  void readFields(const LineFormat& format, std::initializer_list<FieldTarget> targets) {
    readFields(format, std::span<const FieldTarget>(targets.begin(), targets.size()));
  }
  // The same by a bound format, into variables of its types.
  template <typename... Fields>
  void readFields(const LineSchema<Fields...>& schema, Fields&... targets) {
    const std::string_view line = readLine();
    endOnProblem(schema.read(line, targets...));
  }

  const std::string& name() const { return name_; }

 private:
  // Ends the run naming the file, the line and the field, if a field had a problem.
  void endOnProblem(const std::optional<FieldProblem>& problem) const;

  std::string name_;
  std::string content_;
  size_t nextLine_ = 0;
  // Why the file could not be read, told at its first read; empty when it was read.
  std::string failure_;
  int linesRead_ = 0;
};

// Where a run's data files are found: the working folder, else the installation.
class DataFiles {
 public:
  explicit DataFiles(std::string folder = ".")
      : folder_(std::move(folder)), installedFolder_(installedDataFolder()) {}

  // Reads the file of that name, from the working folder or else from the installation; one
  // that is missing or cannot be read ends the run at its first read.
  DataFile open(const std::string& name) const;

 private:
  std::string folder_;
  std::string installedFolder_;
};

}  // namespace varmikon
