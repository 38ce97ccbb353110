#pragma once
// A class's answer files replayed through the program and held byte for byte against the
// reports handed in beside them.

#include <optional>
#include <string>
#include <vector>

#include "check/program_run.h"

namespace varmikon {

// An answer file NAME.txt of the class folder, with the report NAME.OUT or NAME/OUT beside
// it if there is one.
struct AnswerFile {
  std::string name;  // NAME.txt, as the folder lists it
  std::string path;
  std::optional<std::string> handedInReport;  // its path
};

// The answer files of the folder, in the order of their names.
std::vector<AnswerFile> answerFilesIn(const std::string& folder);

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
