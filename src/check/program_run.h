#pragma once
// One run of the dialog program on an answer file, in a scratch folder of its own.

#include <memory>
#include <string>
#include <vector>

namespace varmikon {

class ScratchFolder;

struct ProgramRun {
  int status = -1;     // exit status, or 128 + signal
  std::string report;  // the bytes of OUT, empty if the run wrote none
  std::string errors;  // what the run wrote on its standard error stream
};

// Runs `program` with the answer file on its standard input, in a fresh folder holding a
// copy of each of the data files (paths to BASE1 ... BASE30) and nothing else; the folder is
// removed afterwards. The program is started directly, with no command interpreter, and its
// standard output is thrown away. Throws std::runtime_error if it cannot be started.
ProgramRun runOnAnswers(const std::string& program, const std::vector<std::string>& dataFiles,
                        const std::string& answerFile);
// The same, with the answers read from a file already open (the descriptor stays the
// caller's).
ProgramRun runOnAnswers(const std::string& program, const std::vector<std::string>& dataFiles,
                        int answers);

// Where a class's answer files are replayed, one after another, each run starting as the
// first did.
class AnswerReplay {
 public:
  virtual ~AnswerReplay() = default;
  // The run on the answers open as `answers` (the descriptor stays the caller's); throws
  // std::runtime_error when the program cannot be run.
  virtual ProgramRun run(int answers) = 0;
};

// The folder a class is replayed in: made once under the temporary folder with a copy of
// each data file, and removed with what it holds. Each run starts in it as the first did,
// holding the data and nothing else: the report and the error lines of the one before are
// removed first.
class ReplayFolder : public AnswerReplay {
 public:
  // Throws std::runtime_error when the folder cannot be made or a file copied.
  ReplayFolder(std::string program, const std::vector<std::string>& dataFiles);
  ~ReplayFolder() override;
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

  // Runs the program on the answers open as `answers` (the descriptor stays the caller's),
  // as runOnAnswers does.
  ProgramRun run(int answers) override;

 private:
  void clear() const;

  std::string program_;
  std::unique_ptr<ScratchFolder> folder_;
};

// The data files the program reads, which a replay folder gets a copy of.
inline constexpr const char* kDataFileNames[] = {"BASE1",  "BASE2",  "BASE3",
                                                 "BASE10", "BASE20", "BASE30"};

}  // namespace varmikon
