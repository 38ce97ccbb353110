/*
 * Starts a command as a child process with its three streams tied to temporary files, waits for
 * it, and returns its status and both outputs. The two runProgramProcess forms only choose the
 * command and pass on to runCommandProcess. roadReport uses them for one full run and keeps the
 * report text for later calls.
 */
#include "control/testing/process_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/testing/road_of_one_run.h"
#include "files/testing/temp_folder.h"
#include "process/child_process.h"

namespace varmikon {

ProcessResult runCommandProcess(const std::vector<std::string>& command,
                                const std::string& folder, const std::string& input,
                                int asUser) {
  // The streams stay outside the working folder, which a test may have made unwritable.
  const TempFolder streams;
  const std::string in = streams.file("input");
  const std::string out = streams.file("stdout");
  const std::string err = streams.file("stderr");
  // The unnamed stream closes at the end of this statement, so the whole input is in the file
  // before the child starts.
  std::ofstream(in, std::ios::binary) << input;
  ChildStart start;
  start.command = command;
  start.lookUpOnPath = true;
  start.folder = folder;
  start.input = ChildStream::readFrom(in);
  start.output = ChildStream::writeTo(out);
  start.errors = ChildStream::writeTo(err);
  start.environment = {"LC_ALL=C.UTF-8"};
  start.asUser = asUser;
  ProcessResult result;
  // The outputs are read only after this wait, so that they hold everything the child wrote.
  result.status = waitForChild(startChild(start));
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
  // Filled on the first call; if the run throws, the static stays unset and the next call runs the
  // program again.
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
