// The version is declared once, in project(): a scratch copy of the sources with another
// version there builds a program whose title screen and report banner, and an install whose
// manual page, all show the new one. The copy is configured without the tests and with
// GoogleTest hidden from the lookup, as on a machine that has none.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "codepage/cp866.h"
#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

// The sources without the repository's own files and without any build or run folder.
void copySources(const fs::path& from, const fs::path& to) {
  fs::create_directory(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") || name.starts_with("build") || name == "run") continue;
    fs::copy(entry.path(), to / name, fs::copy_options::recursive);
  }
}

// Puts `version` in place of the one project() declares.
void declareVersion(const fs::path& cmakeLists, const std::string& version) {
  std::string text = readWholeFile(cmakeLists.string());
  const size_t project = text.find("project(varmikon VERSION ");
  ASSERT_NE(project, std::string::npos);
  const size_t start = project + std::string("project(varmikon VERSION ").size();
  const size_t end = text.find_first_of(" )\n", start);
  text.replace(start, end - start, version);
  std::ofstream(cmakeLists, std::ios::binary | std::ios::trunc) << text;
}

ProcessResult run(const std::vector<std::string>& command, const std::string& folder) {
  return runCommandProcess(command, folder, "");
}

TEST(OneVersion, TitleScreenBannerAndManualPageFollowProject) {
  const TempFolder scratch;
  const fs::path sources = scratch.file("sources");
  copySources(VARMIKON_SOURCE_DIR, sources);
  declareVersion(sources / "CMakeLists.txt", "4.17");
  const std::string build = scratch.file("build");
  const std::string prefix = scratch.file("prefix");

  const ProcessResult configure =
      run({VARMIKON_CMAKE_COMMAND, "-S", sources.string(), "-B", build, "-DBUILD_TESTING=OFF",
           "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
           std::string("-DCMAKE_CXX_COMPILER=") + VARMIKON_CXX_COMPILER},
          scratch.path());
  ASSERT_EQ(configure.status, 0) << configure.output << configure.errors;
  const unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  const ProcessResult compile = run({VARMIKON_CMAKE_COMMAND, "--build", build, "--target",
                                     "varmikon", "varmikon-check", "-j", std::to_string(jobs)},
                                    scratch.path());
  ASSERT_EQ(compile.status, 0) << compile.output << compile.errors;
  const ProcessResult install =
      run({VARMIKON_CMAKE_COMMAND, "--install", build, "--prefix", prefix}, scratch.path());
  ASSERT_EQ(install.status, 0) << install.output << install.errors;

  const ProcessResult check = run({prefix + "/bin/varmikon-check", "--version"}, scratch.path());
  EXPECT_EQ(check.output, "varmikon-check 4.17\n");

  const TempFolder work;
  const ProcessResult program = runProgramProcess(
      prefix + "/bin/varmikon", work.path(),
      readWholeFile(prefix + "/share/doc/varmikon/examples/moscow-brick-wall.txt"));
  ASSERT_EQ(program.status, 0) << program.errors;
  // The bar starts in column 42 with ten blanks; the transcript drops the blanks after it.
  EXPECT_NE(program.output.find("\n" + std::string(51, ' ') + "ВЕРСИЯ 4.17  2026\n"),
            std::string::npos)
      << program.output.substr(0, 2000);
  // One character longer than 1.0, so one blank fewer before the closing bar.
  EXPECT_NE(work.read("OUT").find(
                cp("            │                  ВЕРСИЯ 4.17  2026                    │\r\n")),
            std::string::npos);
  EXPECT_NE(readWholeFile(prefix + "/share/man/man1/varmikon.1")
                .find(".TH VARMIKON 1 2026 \"VARMIKON 4.17\""),
            std::string::npos);
}

}  // namespace
}  // namespace varmikon
