// Measures programs as processes: each run with standard input from a file and standard
// output thrown away, its CPU time (user and system, from the kernel's account of the child),
// wall time and peak memory. Two programs are run in turn, A then B, RUNS times, so that both
// meet the same load of a shared machine; the medians are printed, and for two programs the
// median of the ratios of each pair. `-C FOLDER` before a program runs it in that folder:
// two programs that each replace a file of the same name are run apart, so that neither
// pays for taking away what the other wrote.
//
//   varmikon_child_usage RUNS INPUT [-C FOLDER] PROGRAM [ARGUMENT...]
//                        [--- [-C FOLDER] PROGRAM [ARGUMENT...]]
//
// Output, a line per program: `cpu_us WALL_US max_rss_kB`, and for two programs a last line
// `ratio CPU_RATIO WALL_RATIO`. A run that fails ends the measurement with status 1.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Usage {
  double cpuMicroseconds = 0;
  double wallMicroseconds = 0;
  long maxRssKilobytes = 0;
};

double microseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_usec);
}

double now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

struct Command {
  const char* folder = nullptr;  // the current one when none is given
  std::vector<char*> words;
};

Usage runOnce(const Command& command, const char* input) {
  const double start = now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(1);
  }
  if (child == 0) {
    const int in = open(input, O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(126);
    close(in);
    close(out);
    if (command.folder != nullptr && chdir(command.folder) != 0) _exit(125);
    execv(command.words[0], command.words.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    std::exit(1);
  }
  const double wall = now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "varmikon_child_usage: %s ended with status %d\n", command.words[0],
                 status);
    std::exit(1);
  }
  return {microseconds(usage.ru_utime) + microseconds(usage.ru_stime), wall, usage.ru_maxrss};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: varmikon_child_usage RUNS INPUT [-C FOLDER] PROGRAM [ARGUMENT...] "
                 "[--- [-C FOLDER] PROGRAM [ARGUMENT...]]\n");
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  const char* input = argv[2];
  std::vector<Command> commands(1);
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "---") {
      commands.emplace_back();
    } else if (word == "-C" && commands.back().words.empty() && i + 1 < argc) {
      commands.back().folder = argv[++i];
    } else {
      commands.back().words.push_back(argv[i]);
    }
  }
  for (auto& command : commands) command.words.push_back(nullptr);

  for (const auto& command : commands) runOnce(command, input);  // once to warm the caches
  std::vector<std::vector<double>> cpu(commands.size()), wall(commands.size());
  std::vector<long> rss(commands.size());
  std::vector<double> cpuRatios, wallRatios;
  for (int run = 0; run < runs; ++run) {
    std::vector<Usage> pair;
    for (size_t c = 0; c < commands.size(); ++c) {
      pair.push_back(runOnce(commands[c], input));
      cpu[c].push_back(pair.back().cpuMicroseconds);
      wall[c].push_back(pair.back().wallMicroseconds);
      rss[c] = std::max(rss[c], pair.back().maxRssKilobytes);
    }
    if (pair.size() == 2 && pair[1].cpuMicroseconds > 0) {
      cpuRatios.push_back(pair[0].cpuMicroseconds / pair[1].cpuMicroseconds);
      wallRatios.push_back(pair[0].wallMicroseconds / pair[1].wallMicroseconds);
    }
  }
  for (size_t c = 0; c < commands.size(); ++c) {
    std::printf("%.0f %.0f %ld\n", median(cpu[c]), median(wall[c]), rss[c]);
  }
  if (!cpuRatios.empty()) std::printf("ratio %.3f %.3f\n", median(cpuRatios), median(wallRatios));
  return 0;
}
