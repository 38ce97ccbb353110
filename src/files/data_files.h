#pragma once
// The reference and template files, opened by name in the working folder (or, failing that,
// in the installation's data folder) and read line by line. Each opening reads the file
// afresh, since a command at a pause may have changed it, and hands it over whole as a value
// of its own: what reads it owns it, and no opening can take it away.

#include <any>
#include <functional>
#include <map>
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
  // Whether the file was there and read; its bytes, as read, when it was.
  bool wasRead() const { return failure_.empty(); }
  std::string_view bytes() const { return content_; }

 private:
  // Ends the run naming the file, the line and the field, if a field had a problem.
  void endOnProblem(const std::optional<FieldProblem>& problem) const;

  std::string name_;
  std::string content_;
  size_t nextLine_ = 0;
  // Why the file could not be read, told at its first read; empty when it was read.
  std::string failure_;
  int linesRead_ = 0;
  // Whether a line read must be looked at for control characters; none of the lines needs
  // it when the file holds none.
  bool checkEachLine_ = true;
};

// Where a run's data files are found: the working folder, else the installation.
class DataFiles {
 public:
  explicit DataFiles(std::string folder = ".")
      : folder_(std::move(folder)), installedFolder_(installedDataFolder()) {}

  // Reads the file of that name, from the working folder or else from the installation; one
  // that is missing or cannot be read ends the run at its first read.
  DataFile open(const std::string& name) const;

  // Reads the file afresh and fills `result` by `parse`, which sets every part of it from
  // the file's lines. A parse depends on nothing but the file's name and bytes, so when the
  // bytes read are those the last parse of that file into a Result was given, its result
  // is handed out again without parsing them once more.
  template <typename Result>
  void readParsed(const std::string& name, Result& result,
                  const std::function<void(DataFile& file, Result& result)>& parse) {
    DataFile file = open(name);
    const auto last = lastParses_.find(name);
    if (last != lastParses_.end() && file.wasRead() && file.bytes() == last->second.bytes) {
      if (const auto* earlier = std::any_cast<Result>(&last->second.result)) {
        result = *earlier;
        return;
      }
    }
    parse(file, result);
    lastParses_.insert_or_assign(name, LastParse{std::string(file.bytes()), result});
  }

 private:
  // The bytes a file's last parse was given and the result it gave.
  struct LastParse {
    std::string bytes;
    std::any result;
  };

  std::string folder_;
  std::string installedFolder_;
  std::map<std::string, LastParse, std::less<>> lastParses_;
};

}  // namespace varmikon
