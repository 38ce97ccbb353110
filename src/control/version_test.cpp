// The version is declared once, in project(): a scratch copy of the sources with another
// version there, only configured, generates the header the title screen and the report
// banner take it from and writes manual pages that show it. The copy is configured without
// the tests and with GoogleTest hidden from the lookup, as on a machine that has none.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "codepage/cp866.h"
#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

// What configuring and writing the manual pages reads: no build or run folder, no
// repository files, no examples or web edition.
void copySources(const fs::path& from, const fs::path& to) {
  fs::create_directory(to);
  for (const char* name : {"CMakeLists.txt", "cmake", "src", "doc", "data"}) {
    fs::copy(from / name, to / name, fs::copy_options::recursive);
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

TEST(OneVersion, GeneratedHeaderAndManualPagesFollowProject) {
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
  // The title screen, the report banner and `varmikon-check --version` all print these.
  const std::string header = readWholeFile(build + "/generated/screens/program_version.h");
  EXPECT_NE(header.find("kProgramVersion = \"4.17\";"), std::string::npos) << header;
  EXPECT_NE(header.find("kProgramYear = \"2026\";"), std::string::npos) << header;

  const ProcessResult pages = run({VARMIKON_CMAKE_COMMAND, "--install", build, "--component",
                                   "manual_pages", "--prefix", prefix},
                                  scratch.path());
  ASSERT_EQ(pages.status, 0) << pages.output << pages.errors;
  EXPECT_NE(readWholeFile(prefix + "/share/man/man1/varmikon.1")
                .find(".TH VARMIKON 1 2026 \"VARMIKON 4.17\""),
            std::string::npos);
  EXPECT_NE(readWholeFile(prefix + "/share/man/man1/varmikon-check.1").find("4.17"),
            std::string::npos);
}

// The built program prints the header's version where project() put it: on the title
// screen and in the report banner.
TEST(OneVersion, TitleScreenAndBannerShowTheProjectsVersion) {
  const std::string shown = std::string("ВЕРСИЯ ") + VARMIKON_VERSION + "  2026";
  const TempFolder work;
  copyShippedData(work.path());
  const ProcessResult program = runProgramProcess(
      work.path(), readWholeFile(std::string(VARMIKON_EXAMPLES_DIR) + "/moscow-brick-wall.txt"));
  ASSERT_EQ(program.status, 0) << program.errors;
  EXPECT_NE(program.output.find("\n" + std::string(51, ' ') + shown + "\n"), std::string::npos)
      << program.output.substr(0, 2000);
  EXPECT_NE(work.read("OUT").find(cp("│                  " + shown)), std::string::npos);
}

}  // namespace
}  // namespace varmikon
