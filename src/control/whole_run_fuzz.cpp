// Fuzzes a whole run in-process on arbitrary answer lines with the fake terminal and the
// shipped data: the run must end in one of its endings, and every report line must end
// with CR LF.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"
#include "control/run_driver.h"

namespace {

const varmikon::TempFolder& workingFolder() {
  static const varmikon::TempFolder folder;
  static const bool copied = [] {
    for (const char* name : {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"}) {
      std::filesystem::copy_file(std::string(VARMIKON_DATA_DIR) + "/" + name, folder.file(name),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    return true;
  }();
  (void)copied;
  return folder;
}

// The answers as UTF-8 lines: the input split at line feeds.
std::vector<std::string> answerLines(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const varmikon::TempFolder& folder = workingFolder();
  varmikon::FakeTerminal terminal(answerLines(data, size));
  const int status = varmikon::runProgram(terminal, folder.path());
  if (status != 0 && status != 1) std::abort();
  if (terminal.restored != 1) std::abort();
  const std::string report = folder.read("OUT");
  if (!report.empty() && (report.size() < 2 || report.substr(report.size() - 2) != "\r\n")) {
    std::abort();
  }
  for (std::size_t at = report.find('\n'); at != std::string::npos; at = report.find('\n', at + 1)) {
    if (at == 0 || report[at - 1] != '\r') std::abort();
  }
  return 0;
}
