/*
 * Replays answer files through the dialog program and gathers its exit status, report and error
 * text. The path overload opens the file and hands its descriptor to the other, which builds a
 * ReplayFolder for a single run; a class reuses one folder for many runs. Each run clears the
 * previous output, starts the program inside the folder, waits, then reads the files it left.
 */
#include "check/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "check/handed_in_file.h"
#include "check/scratch_folder.h"
#include "check/stop_signals.h"
#include "process/child_process.h"

namespace varmikon {

ProgramRun runOnAnswers(const std::string& program, const std::vector<std::string>& dataFiles,
                        const std::string& answerFile) {
  const Descriptor input(::open(answerFile.c_str(), O_RDONLY | O_CLOEXEC));
  if (!input.isOpen()) throw std::runtime_error(answerFile + ": " + std::strerror(errno));
  return runOnAnswers(program, dataFiles, input.get());
}

ProgramRun runOnAnswers(const std::string& program, const std::vector<std::string>& dataFiles,
                        int input) {
  ReplayFolder folder(program, dataFiles);
  return folder.run(input);
}

namespace {

constexpr const char* kErrorsFile = ".errors";

}  // namespace

ReplayFolder::ReplayFolder(std::string program, const std::vector<std::string>& dataFiles)
    : program_(std::move(program)), folder_(std::make_unique<ScratchFolder>()) {
  for (const std::string& file : dataFiles) {
    const std::filesystem::path path(file);
    // Folders are dropped from the name, and copy_file throws if the target exists, so two data
    // files may not share a file name.
    std::filesystem::copy_file(path, folder_->path() / path.filename());
  }
}

// Defined here because unique_ptr needs the complete ScratchFolder, which the header only
// declares.
ReplayFolder::~ReplayFolder() = default;

void ReplayFolder::clear() const {
  std::error_code ignored;
  std::filesystem::remove(folder_->path() / "OUT", ignored);
  std::filesystem::remove(folder_->path() / kErrorsFile, ignored);
}

ProgramRun ReplayFolder::run(int input) {
  // Needed although a run clears up at its end: one that threw skipped that step.
  clear();
  const std::string errorsPath = (folder_->path() / kErrorsFile).string();
  ChildStart start;
  start.command = {program_};
  start.folder = folder_->path().string();
  start.input = ChildStream::descriptor(input);
  start.output = ChildStream::nullDevice();
  start.errors = ChildStream::writeTo(errorsPath);
  // The answers are read as UTF-8, as they are written.
  start.environment = {"LC_ALL=C.UTF-8"};
  const int status = waitStoppable(startChild(start));
  ProgramRun run;
  // A program killed by SIGKILL (9) gives 128 + 9 = 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (run.status == kChildNotStarted || run.status == kChildSetupFailed) {
    throw std::runtime_error("cannot start " + program_);
  }
  run.report = readOwnFile((folder_->path() / "OUT").string()).value_or("");
  run.errors = readOwnFile(errorsPath).value_or("");
  clear();
  return run;
}

}  // namespace varmikon
