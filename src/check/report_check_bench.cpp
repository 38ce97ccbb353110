// The teacher's tool on a large group: a thousand reports checked in-process; the
// varmikon-check command itself on 1000 and on 10,000 reports, its CPU and peak memory as
// the kernel counts them for a child; and a class of 200 answer files replayed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "files/testing/temp_folder.h"
#include "review/reference_data.h"
#include "review/report_check.h"

namespace varmikon {
namespace {

const char* const kExamples[] = {"moscow-brick-wall", "novosibirsk-cottage-attic",
                                 "kiev-school-basement-floor",
                                 "irkutsk-office-aerated-concrete-wall"};

void checkAThousandReports(benchmark::State& state) {
  std::vector<std::string> reports;
  for (int i = 0; i < 1000; ++i) {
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

// A report of ten layers, as the program wrote it, and the same with one figure of RK
// changed: the search tries every way to take what the report does not print before it
// names the difference.
void checkATenLayerReport(benchmark::State& state, bool edited) {
  std::string report = readWholeFile(std::string(VARMIKON_SOURCE_DIR) +
                                     "/src/control/testing/kept_reports/ten-layers.OUT");
  const std::string rk = cp("RK  =  1.917");
  if (edited) report.replace(report.find(rk), rk.size(), cp("RK  =  1.927"));
  const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  for (auto _ : state) {
    const ReportCheck check = checkReport(report, &data);
    if (check.differences.empty() == edited) state.SkipWithError("not the verdict expected");
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK_CAPTURE(checkATenLayerReport, asWritten, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(checkATenLayerReport, edited, true)->Unit(benchmark::kMillisecond);

// An example's report under a student line of its own: the number after the line's text,
// in the blanks that fill its field, so that no two reports of the group share a student.
std::string ownReport(const std::string& example, int number) {
  std::string report = exampleReport(example + ".txt");
  const std::string answers = exampleAnswers(example + ".txt");
  const size_t line = answers.find("курс");
  const size_t start = answers.rfind('\n', line) + 1;
  const std::string student = utf8ToCp866(answers.substr(start, answers.find('\n', line) - start));
  char tag[16];
  std::snprintf(tag, sizeof tag, " %05d", number);
  report.replace(report.find(student) + student.size(), std::string(tag).size(), tag);
  return report;
}

// What the kernel counted for a command: wall time, CPU (user and system, the processes it
// waited for included) and its peak resident memory.
struct ChildUsage {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double peakMegabytes = 0;
  int status = -1;
};

// Runs the command under GNU time, its output thrown away. A child's peak memory counts
// what the process it was forked from held, so the command is started by time, a small
// process, and not by this one.
ChildUsage usageOf(const std::vector<std::string>& command, const std::string& usageFile) {
  std::vector<std::string> arguments = {"/usr/bin/time", "-f", "%e %U %S %M", "-o", usageFile};
  arguments.insert(arguments.end(), command.begin(), command.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDOUT_FILENO);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ChildUsage usage;
  usage.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream figures(readWholeFile(usageFile));
  double user = 0, system = 0, kilobytes = 0;
  figures >> usage.wallSeconds >> user >> system >> kilobytes;
  usage.cpuSeconds = user + system;
  usage.peakMegabytes = kilobytes / 1024;
  return usage;
}

std::string checkCommand() {
  return (std::filesystem::path(VARMIKON_BINARY).parent_path() / "varmikon-check").string();
}

// varmikon-check --data DIR --csv TABLE REPORT... on a group of state.range(0) reports.
void checkCommandOnAGroup(benchmark::State& state) {
  const TempFolder group;
  std::vector<std::string> command = {checkCommand(), "--data", VARMIKON_DATA_DIR, "--csv",
                                      group.file("group.csv")};
  for (int i = 0; i < state.range(0); ++i) {
    const std::string example = kExamples[i % 4];
    const std::string name = std::to_string(10000 + i) + "-" + example + ".OUT";
    group.write(name, ownReport(example, i));
    command.push_back(group.file(name));
  }
  ChildUsage usage;
  for (auto _ : state) {
    usage = usageOf(command, group.file("time-figures"));
    if (usage.status != 0) state.SkipWithError("a report was not consistent");
    state.SetIterationTime(usage.cpuSeconds);
  }
  state.counters["cpu_s"] = usage.cpuSeconds;
  state.counters["peak_MB"] = usage.peakMegabytes;
}
BENCHMARK(checkCommandOnAGroup)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// varmikon-check --answers on a class of 200 answer files, each with its report beside it.
void replayAClassOf200(benchmark::State& state) {
  const TempFolder group;
  for (int i = 0; i < 200; ++i) {
    const std::string example = kExamples[i % 4];
    const std::string name = std::to_string(1000 + i) + "-" + example;
    group.write(name + ".txt", exampleAnswers(example + ".txt"));
    group.write(name + ".OUT", exampleReport(example + ".txt"));
  }
  const std::vector<std::string> command = {checkCommand(), "--answers", group.path(), "--data",
                                            VARMIKON_DATA_DIR};
  ChildUsage usage;
  for (auto _ : state) {
    usage = usageOf(command, group.file("time-figures"));
    if (usage.status != 0) state.SkipWithError("a replay differed");
    state.SetIterationTime(usage.wallSeconds);
  }
  state.counters["cpu_s"] = usage.cpuSeconds;  // the check and the runs it waited for
  state.counters["peak_MB"] = usage.peakMegabytes;
}
BENCHMARK(replayAClassOf200)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace varmikon
