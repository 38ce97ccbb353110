#include "control/testing/process_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/testing/road_of_one_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {

ProcessResult runCommandProcess(const std::vector<std::string>& command,
                                const std::string& folder, const std::string& input,
                                int asUser) {
  // The streams stay outside the working folder, which a test may have made unwritable.
  const TempFolder streams;
  const std::string in = streams.file("input");
  const std::string out = streams.file("stdout");
  const std::string err = streams.file("stderr");
  std::ofstream(in, std::ios::binary) << input;
  // The argument list is built before the fork: the child only switches and starts.
  std::vector<char*> arguments;
  for (const std::string& argument : command) {
    arguments.push_back(const_cast<char*>(argument.c_str()));
  }
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int standardInput = ::open(in.c_str(), O_RDONLY);
    const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (standardInput < 0 || output < 0 || errors < 0) _exit(126);
    dup2(standardInput, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    if (asUser >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(asUser)) != 0 ||
                        setuid(static_cast<uid_t>(asUser)) != 0)) {
      _exit(126);
    }
    setenv("LC_ALL", "C.UTF-8", 1);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ProcessResult result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = readWholeFile(out);
  result.errors = readWholeFile(err);
  return result;
}

ProcessResult runProgramProcess(const std::string& program, const std::string& folder,
                                const std::string& answers) {
  return runCommandProcess({program}, folder, answers);
}

ProcessResult runProgramProcess(const std::string& folder, const std::string& answers) {
  return runProgramProcess(VARMIKON_BINARY, folder, answers);
}

const std::string& roadReport() {
  static const std::string report = [] {
    TempFolder folder;
    copyShippedData(folder.path());
    const ProcessResult result = runProgramProcess(folder.path(), roadAnswers());
    if (result.status != 0) {
      throw std::runtime_error("the road of one run ended with status " +
                               std::to_string(result.status) + ": " + result.errors);
    }
    return folder.read("OUT");
  }();
  return report;
}

}  // namespace varmikon
