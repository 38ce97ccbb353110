// Reports held byte for byte against the ones the program wrote for the same answers before
// its report, calculation and check were moved (kept in control/testing/kept_reports/).

#include <gtest/gtest.h>

#include <string>

#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

struct KeptRun {
  const char* name;     // the kept report is NAME.OUT
  const char* answers;  // the answer file, in examples/ or beside the report
  int status;
};

const std::string kKept = std::string(VARMIKON_SOURCE_DIR) + "/src/control/testing/kept_reports/";
const std::string kExamples = std::string(VARMIKON_EXAMPLES_DIR) + "/";

const KeptRun kKeptRuns[] = {
    {"moscow-brick-wall", "examples", 0},
    {"novosibirsk-cottage-attic", "examples", 0},
    {"kiev-school-basement-floor", "examples", 0},
    {"irkutsk-office-aerated-concrete-wall", "examples", 0},
    {"road", "kept", 0},
    {"refusals", "kept", 0},
    {"change-loops", "kept", 0},
    {"ten-layers", "kept", 0},
    // GSOT 1947 lies below the economic tables: the report ends with its line.
    {"degree-day-stop", "kept", 1},
};

std::string answerFile(const KeptRun& run) {
  return std::string(run.answers) == "examples" ? kExamples + run.name + ".txt"
                                                : kKept + run.name + ".answers";
}

class KeptReport : public testing::TestWithParam<KeptRun> {};

TEST_P(KeptReport, IsWrittenAgainByteForByte) {
  const KeptRun& run = GetParam();
  const std::string kept = readWholeFile(kKept + run.name + ".OUT");
  ASSERT_FALSE(kept.empty()) << run.name;
  const TempFolder folder;
  copyShippedData(folder.path());
  const ProcessResult result = runProgramProcess(folder.path(), readWholeFile(answerFile(run)));
  EXPECT_EQ(result.status, run.status) << result.errors;
  EXPECT_EQ(folder.read("OUT"), kept);
}

std::string keptName(const testing::TestParamInfo<KeptRun>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AnswerFiles, KeptReport, testing::ValuesIn(kKeptRuns), keptName);

}  // namespace
}  // namespace varmikon
