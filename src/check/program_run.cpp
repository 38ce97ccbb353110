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
  const ScratchFolder folder;
  for (const std::string& file : dataFiles) {
    const std::filesystem::path path(file);
    std::filesystem::copy_file(path, folder.path() / path.filename());
  }
  const std::string errorsPath = (folder.path() / ".errors").string();
  ChildStart start;
  start.command = {program};
  start.folder = folder.path().string();
  start.input = ChildStream::descriptor(input);
  start.output = ChildStream::nullDevice();
  start.errors = ChildStream::writeTo(errorsPath);
  // The answers are read as UTF-8, as they are written.
  start.environment = {"LC_ALL=C.UTF-8"};
  const int status = waitStoppable(startChild(start));
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (run.status == kChildNotStarted || run.status == kChildSetupFailed) {
    throw std::runtime_error("cannot start " + program);
  }
  run.report = readOwnFile((folder.path() / "OUT").string()).value_or("");
  run.errors = readOwnFile(errorsPath).value_or("");
  return run;
}

}  // namespace varmikon
