// Reports of runs on generated answer files, as students of a whole course would hand them
// in: random cities, rooms, elements, up to ten layers of every material, thicknesses typed
// with three decimals, refused answers, a thickness changed, and every ending. No report a
// run writes may be called inconsistent.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "review/report_check.h"
#include "review/verdict_line.h"

namespace varmikon {
namespace {

// A small fixed generator (xorshift32), so that every run of the test makes the same files.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : state_(seed) {}

  // A whole number from `low` to `high`.
  int between(int low, int high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low + 1));
  }

  bool chance(int percent) { return between(1, 100) <= percent; }

 private:
  std::uint32_t state_;
};

// A thickness typed with three decimals, from 0.001 m to 0.600 m.
std::string typedThickness(Generator& random) {
  const int millimetres = random.between(1, 600);
  std::string digits = std::to_string(1000 + millimetres).substr(1);
  return "0." + digits;
}

// One answer file in the order of the dialog's screens, and how many of its lines the run
// gets: all, all but the closing Enter, or a cut anywhere.
std::vector<std::string> answerFile(Generator& random) {
  std::vector<std::string> lines(9, "");  // the title screens and the lists
  lines.push_back("Студент " + std::to_string(random.between(1, 999)) + ", СФ, 2 курс");
  lines.push_back("Задание");
  lines.push_back("0");
  lines.push_back("");
  lines.push_back(std::to_string(random.between(1, 45)));
  lines.push_back("0");
  lines.push_back("");
  lines.push_back(std::to_string(random.between(1, 28)));
  lines.push_back("0");
  lines.push_back(std::to_string(random.between(1, 3)));
  lines.push_back("0");
  const int layers = random.chance(20) ? 10 : random.between(1, 10);
  const int insulation = random.between(1, layers);
  lines.push_back(std::to_string(layers));
  if (layers > 1) lines.push_back(std::to_string(insulation));
  lines.push_back("0");
  for (int page = 0; page < 4; ++page) lines.push_back("");
  lines.push_back("0");
  for (int k = 1; k <= layers; ++k) lines.push_back(std::to_string(random.between(1, 41)));
  lines.push_back("0");
  lines.push_back("");
  for (int k = 1; k <= layers; ++k) {
    if (k == insulation) continue;
    if (random.chance(10)) lines.push_back(random.chance(50) ? "120" : "0,38");  // refused
    lines.push_back(typedThickness(random));
  }
  if (layers > 1 && random.chance(20)) {
    const int changed = insulation == 1 ? 2 : 1;
    lines.push_back("1");
    lines.push_back(std::to_string(changed));
    lines.push_back(typedThickness(random));
  }
  if (layers > 1) lines.push_back("0");
  lines.push_back("");
  const int ending = random.between(1, 10);
  if (ending == 1) lines.pop_back();  // the closing Enter left out
  if (ending == 2)
    lines.resize(static_cast<size_t>(random.between(10, static_cast<int>(lines.size()))));
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The differences other than those the report cannot be checked for, in UTF-8.
std::string faults(const ReportCheck& check) {
  std::string text;
  for (const Difference& d : check.differences) {
    if (d.unverifiable) continue;
    text += cp866ToUtf8(d.quantity) + ": " + cp866ToUtf8(d.printed) + " / " +
            cp866ToUtf8(d.recomputed) + "\n";
  }
  return text;
}

TEST(HonestReports, NoReportARunWritesIsInconsistent) {
  const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  Generator random(20261225);
  constexpr int kAnswerFiles = 80;
  int complete = 0;
  for (int file = 0; file < kAnswerFiles; ++file) {
    const std::string answers = joined(answerFile(random));
    const ProgramRun run = runOnAnswerText(answers);
    if (run.report.empty()) continue;
    for (const ReferenceData* with : {&data, static_cast<const ReferenceData*>(nullptr)}) {
      const ReportCheck check = checkReport(run.report, with);
      if (with && check.report.complete()) ++complete;
      const std::string verdict = cp866ToUtf8(consistencyVerdict(check.differences, true));
      EXPECT_EQ(verdict.rfind("не согласован", 0), std::string::npos)
          << "answers:\n"
          << answers << "\n"
          << (with ? "with" : "without") << " data:\n"
          << faults(check);
    }
  }
  // Most files run to the end: the generator makes what the dialog asks for.
  EXPECT_GE(complete, kAnswerFiles / 2);
}

}  // namespace
}  // namespace varmikon
