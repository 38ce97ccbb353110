// The teacher's tool on a large group: a thousand reports checked in-process, and a
// thousand answer files replayed through the program, each in a folder of its own.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"
#include "review/reference_data.h"
#include "review/report_check.h"

namespace varmikon {
namespace {

const char* const kExamples[] = {"moscow-brick-wall", "novosibirsk-cottage-attic",
                                 "kiev-school-basement-floor",
                                 "irkutsk-office-aerated-concrete-wall"};
constexpr int kGroupSize = 1000;

void checkAThousandReports(benchmark::State& state) {
  std::vector<std::string> reports;
  for (int i = 0; i < kGroupSize; ++i) {
    reports.push_back(exampleReport(std::string(kExamples[i % 4]) + ".txt"));
  }
  for (auto _ : state) {
    // The data files are read once for the group, as the command does.
    const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
    for (const std::string& report : reports) {
      const ReportCheck check = checkReport(report, &data);
      if (!check.differences.empty()) state.SkipWithError("an example was not consistent");
      benchmark::DoNotOptimize(check);
    }
  }
}
BENCHMARK(checkAThousandReports)->Unit(benchmark::kMillisecond);

void replayAThousandAnswerFiles(benchmark::State& state) {
  const TempFolder group;
  for (int i = 0; i < kGroupSize; ++i) {
    const std::string example = kExamples[i % 4];
    const std::string name = std::to_string(1000 + i) + "-" + example;
    group.write(name + ".txt", exampleAnswers(example + ".txt"));
    group.write(name + ".OUT", exampleReport(example + ".txt"));
  }
  const std::vector<std::string> arguments = {"--answers", group.path(), "--data",
                                              VARMIKON_DATA_DIR};
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status =
        runCheckCommand(arguments, {VARMIKON_BINARY, ""}, TerminalCodec("UTF-8"), out, err);
    if (status != 0) state.SkipWithError("a replay differed");
  }
}
BENCHMARK(replayAThousandAnswerFiles)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace varmikon
