#pragma once
// A class's answer files replayed through the program and held byte for byte against the
// reports handed in beside them.

#include <optional>
#include <string>
#include <vector>

#include "check/handed_in_file.h"
#include "check/program_run.h"

namespace varmikon {

// A report that may stand beside an answer file: its name in the class folder
// ("NAME.OUT", "NAME/OUT", or "NAME" for a folder that is a link) and the file opened, or
// why it is refused.
struct ReportBeside {
  std::string name;
  OpenedFile file;
};

// The class folder that a replay reads: answer files NAME.txt, each with the report
// NAME.OUT or NAME/OUT beside it. Whatever the students put there is untrusted: each file
// is opened inside the folder by openHandedIn, when its turn comes, and never through a
// link.
class ClassFolder {
 public:
  // Throws std::system_error when the folder cannot be opened or listed.
  explicit ClassFolder(const std::string& path);

  // The names that end in .txt, in order; each still to be opened and looked at.
  const std::vector<std::string>& answerNames() const { return names_; }

  OpenedFile openAnswers(const std::string& answerName) const;

  // The reports that stand beside an answer file, NAME.OUT before NAME/OUT, up to the
  // first that is not refused; none when neither is there.
  std::vector<ReportBeside> reportsBeside(const std::string& answerName) const;

  // The files a replay may read, as they stand now (links not followed).
  std::vector<FileIdentity> identities() const;

 private:
  Descriptor folder_;
  std::vector<std::string> names_;
};

// Where two reports first differ: the line number from 1 and the two lines, the missing
// one empty; nothing when they are the same bytes.
struct LineDifference {
  int lineNumber = 0;
  std::string handedIn;
  std::string replayed;
};
std::optional<LineDifference> firstDifferingLine(const std::string& handedIn,
                                                 const std::string& replayed);

}  // namespace varmikon
