#pragma once
// A class replayed without starting a process: each answer file runs through the program's
// own run, in this process, on the back end of piped answers, in one folder that holds a
// copy of the data files and nothing else when each run starts. The web edition has no
// processes to start; the run and the report are the same as those of a program started on
// the answer file.

#include <memory>
#include <string>
#include <vector>

#include "check/program_run.h"
#include "check/scratch_folder.h"

namespace varmikon {

class InProcessReplay : public AnswerReplay {
 public:
  // Throws std::runtime_error when the folder cannot be made or a file copied.
  explicit InProcessReplay(const std::vector<std::string>& dataFiles);

  ProgramRun run(int answers) override;

 private:
  void clear() const;

  ScratchFolder folder_;
};

}  // namespace varmikon
