// The whole road of one run in-process: the title screens, the lists, the dialog and the
// calculation, with the shipped data and the report written to a file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "terminal/testing/fake_terminal.h"
#include "files/testing/temp_folder.h"
#include "control/run_driver.h"
#include "control/testing/road_of_one_run.h"
#include "screens/reference_lists.h"

namespace varmikon {
namespace {

void copyData(const TempFolder& folder) {
  for (const char* name : {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"}) {
    std::filesystem::copy_file(std::string(VARMIKON_DATA_DIR) + "/" + name, folder.file(name));
  }
}

void wholeRoadOfOneRun(benchmark::State& state) {
  TempFolder folder;
  copyData(folder);
  std::vector<std::string> answers;
  for (const auto& answer : roadOfOneRun()) answers.push_back(answer.line);
  for (auto _ : state) {
    FakeTerminal terminal(answers);
    if (runProgram(terminal, folder.path()) != 0) state.SkipWithError("the run failed");
  }
}
BENCHMARK(wholeRoadOfOneRun)->Unit(benchmark::kMicrosecond);

// The three reference files read and listed, as at the start of every run.
void loadTheThreeFiles(benchmark::State& state) {
  TempFolder folder;
  copyData(folder);
  ReferenceTables tables;
  for (auto _ : state) {
    FakeTerminal terminal({"", "", "", "", "", ""});
    Console console(terminal);
    DataFiles files(folder.path());
    presentRegions(tables.regions, console, files);
    presentRooms(tables.rooms, console, files);
    presentMaterials(tables.materials, console, files);
  }
}
BENCHMARK(loadTheThreeFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace varmikon
