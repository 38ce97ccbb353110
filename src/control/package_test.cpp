// The Debian package made by `cpack -G DEB` from the build: its name and fields, and the
// program unpacked from it into a scratch root running an example in an empty folder on the
// data files it brought.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "codepage/cp866.h"
#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The package is made once for the tests of this suite: cpack runs the whole install.
class DebianPackage : public testing::Test {
 protected:
  // Under ctest the package comes from the test DebianPackageMade, in the folder the
  // environment names; run alone, the test program makes it itself.
  static void SetUpTestSuite() {
    const ProcessResult arch = runCommandProcess({"dpkg", "--print-architecture"}, "/", "");
    if (arch.status == 127) {
      failure_ = kNoDpkg;
      return;
    }
    const std::string name =
        std::string("varmikon_") + VARMIKON_VERSION + "_" + firstLine(arch.output) + ".deb";
    if (const char* made = std::getenv("VARMIKON_TEST_PACKAGE_DIR")) {
      package_ = std::string(made) + "/" + name;
      if (!fs::exists(package_)) failure_ = "the package was not made: " + package_;
      return;
    }
    packages_ = new TempFolder;
    package_ = packages_->file(name);
    const ProcessResult pack =
        runCommandProcess({VARMIKON_CPACK_COMMAND, "-G", "DEB", "-B", packages_->path(), "--config",
                           std::string(VARMIKON_BUILD_DIR) + "/CPackConfig.cmake"},
                          VARMIKON_BUILD_DIR, "");
    if (pack.status != 0 || !fs::exists(package_)) {
      failure_ = "cpack failed: " + pack.output + pack.errors;
    }
  }
  static void TearDownTestSuite() {
    delete packages_;
    packages_ = nullptr;
  }
  void SetUp() override {
    if (failure_ == kNoDpkg) GTEST_SKIP() << failure_;
    ASSERT_TRUE(failure_.empty()) << failure_;
  }

  static std::string field(const std::string& name) {
    return runCommandProcess({"dpkg-deb", "-f", package_, name}, "/", "").output;
  }

  static constexpr const char* kNoDpkg = "dpkg is not installed";
  static inline TempFolder* packages_ = nullptr;
  static inline std::string package_;
  static inline std::string failure_;
};

TEST_F(DebianPackage, DeclaresItsLibrariesAndDescribesItself) {
  EXPECT_EQ(field("Package"), "varmikon\n");
  EXPECT_EQ(field("Version"), std::string(VARMIKON_VERSION) + "\n");
  // Found by dpkg-shlibdeps from the program: the C and C++ runtime libraries.
  const std::string depends = field("Depends");
  EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
  EXPECT_NE(depends.find("libstdc++6"), std::string::npos) << depends;
  EXPECT_NE(field("Description").find("building heat engineering"), std::string::npos);
}

TEST_F(DebianPackage, UnpackedProgramRunsAnExampleOnItsOwnData) {
  const TempFolder root;
  const ProcessResult unpack =
      runCommandProcess({"dpkg-deb", "-x", package_, root.path()}, root.path(), "");
  ASSERT_EQ(unpack.status, 0) << unpack.errors;
  for (const char* file : {"usr/share/man/man1/varmikon.1", "usr/share/varmikon/BASE3"}) {
    EXPECT_TRUE(fs::is_regular_file(root.file(file))) << file;
  }
  const TempFolder work;
  const ProcessResult run = runProgramProcess(
      root.file("usr/bin/varmikon"), work.path(),
      readWholeFile(root.file("usr/share/doc/varmikon/examples/moscow-brick-wall.txt")));
  ASSERT_EQ(run.status, 0) << run.errors;
  // Rэк 1.6 at 4000 degree-days: ADU = .06 + (1.6 - 1.555) * .064 = .0629.
  EXPECT_NE(work.read("OUT").find(
                "\r\n" + cp("           РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .06 [м]") + "\r\n"),
            std::string::npos);
}

TEST_F(DebianPackage, UnpackedCheckHoldsAReportAgainstThePackagesData) {
  const TempFolder root;
  const ProcessResult unpack =
      runCommandProcess({"dpkg-deb", "-x", package_, root.path()}, root.path(), "");
  ASSERT_EQ(unpack.status, 0) << unpack.errors;
  EXPECT_TRUE(fs::is_regular_file(root.file("usr/share/man/man1/varmikon-check.1")));
  const TempFolder work;
  const ProcessResult run = runProgramProcess(
      root.file("usr/bin/varmikon"), work.path(),
      readWholeFile(root.file("usr/share/doc/varmikon/examples/moscow-brick-wall.txt")));
  ASSERT_EQ(run.status, 0) << run.errors;
  const ProcessResult check =
      runCommandProcess({root.file("usr/bin/varmikon-check"), "OUT"}, work.path(), "");
  EXPECT_EQ(check.status, 0) << check.errors;
  EXPECT_EQ(check.output, "OUT: Петров П.П., АФ, 2 курс, гр. 21 - согласован\n");
}

}  // namespace
}  // namespace varmikon
