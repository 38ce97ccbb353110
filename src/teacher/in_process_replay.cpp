#include "teacher/in_process_replay.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "check/handed_in_file.h"
#include "control/run_driver.h"
#include "terminal/piped_terminal.h"
#include "terminal/terminal_codec.h"

namespace varmikon {
namespace {

// A stream of the C library, closed with its owner.
struct ClosedStream {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, ClosedStream>;

// Every byte written to a stream of the replay's own, from its start.
std::string everythingIn(std::FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string bytes;
  char buffer[4096];
  while (const size_t count = std::fread(buffer, 1, sizeof buffer, stream)) {
    bytes.append(buffer, count);
  }
  return bytes;
}

}  // namespace

InProcessReplay::InProcessReplay(const std::vector<std::string>& dataFiles) {
  for (const std::string& file : dataFiles) {
    const std::filesystem::path path(file);
    std::filesystem::copy_file(path, folder_.path() / path.filename());
  }
}

void InProcessReplay::clear() const {
  std::error_code ignored;
  std::filesystem::remove(folder_.path() / "OUT", ignored);
}

ProgramRun InProcessReplay::run(int answers) {
  clear();
  // The answers through a descriptor of the replay's own, so that the caller's stays open.
  const int own = ::dup(answers);
  Stream input(own < 0 ? nullptr : ::fdopen(own, "r"));
  if (!input && own >= 0) ::close(own);
  // The screens are thrown away, as a started program's standard output is.
  Stream screens(std::fopen("/dev/null", "w"));
  Stream errors(std::tmpfile());
  if (!input || !screens || !errors) throw std::runtime_error("cannot replay the answers");
  // The answers are read as UTF-8, as they are written.
  PipedTerminal terminal(input.get(), screens.get(), errors.get(), TerminalCodec("UTF-8"));
  ProgramRun run;
  run.status = runProgram(terminal, folder_.path().string());
  run.report = readOwnFile((folder_.path() / "OUT").string()).value_or("");
  run.errors = everythingIn(errors.get());
  clear();
  return run;
}

}  // namespace varmikon
