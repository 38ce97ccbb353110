#include "check/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "check/handed_in_file.h"
#include "check/scratch_folder.h"
#include "check/stop_signals.h"

extern char** environ;

namespace varmikon {
namespace {

std::string wholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The environment of the run: the user's, with the answers read as UTF-8 as they are
// written.
std::vector<std::string> runEnvironment() {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "LC_ALL=", 7) != 0) environment.emplace_back(*entry);
  }
  environment.emplace_back("LC_ALL=C.UTF-8");
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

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
  // Everything the child needs is made before the fork: it only switches and starts.
  std::vector<std::string> arguments = {program};
  std::vector<std::string> environment = runEnvironment();
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  const std::string workingFolder = folder.path().string();
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  }
  if (child == 0) {
    const int output = ::open("/dev/null", O_WRONLY);
    const int errors = ::open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output < 0 || errors < 0 || chdir(workingFolder.c_str()) != 0) _exit(126);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  const int status = waitStoppable(child);
  ProgramRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (run.status == 127 || run.status == 126) {
    throw std::runtime_error("cannot start " + program);
  }
  run.report = wholeFile(folder.path() / "OUT");
  run.errors = wholeFile(errorsPath);
  return run;
}

}  // namespace varmikon
