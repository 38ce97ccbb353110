/*
 * Checks which copy of a data file is chosen when the working folder and an installation may both
 * have one, and when the installation's folder is reported back. Two temporary folders play the
 * two places, and a table of cases sets what stands in each before the lookup. Only the returned
 * location is examined; the file is not opened.
 */
#include "files/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

// What stands under the file's name in the working folder before the lookup.
enum class InWorkingFolder { nothing, file, folder, danglingLink };

// One state of both folders and the copy expected to be chosen. The text in what becomes part of
// the test's name, so it may hold only letters, digits and underscores.
struct LookupCase {
  const char* what;
  InWorkingFolder working;
  bool installedHasIt;
  bool installationExists;
  bool readsInstalled;
};

class DataLocation : public testing::TestWithParam<LookupCase> {
 protected:
  void prepare(const LookupCase& c) const {
    switch (c.working) {
      case InWorkingFolder::nothing:
        break;
      case InWorkingFolder::file:
        working_.write("BASE1", "working\r\n");
        break;
      case InWorkingFolder::folder:
        fs::create_directory(working_.file("BASE1"));
        break;
      case InWorkingFolder::danglingLink:
        // The target is never created, so the link itself exists but leads nowhere.
        fs::create_symlink(working_.file("gone"), working_.file("BASE1"));
        break;
    }
    if (c.installedHasIt) installed_.write("BASE1", "installed\r\n");
  }
  // An empty path is how the lookup is told that there is no installation; the temporary folder
  // exists all the same.
  std::string installedFolder(const LookupCase& c) const {
    return c.installationExists ? installed_.path() : "";
  }

  const TempFolder working_;
  const TempFolder installed_;
};

TEST_P(DataLocation, WorkingFolderFirstThenTheInstallation) {
  const LookupCase& c = GetParam();
  prepare(c);
  const DataFileLocation location = locateDataFile(working_.path(), installedFolder(c), "BASE1");
  EXPECT_EQ(location.path, c.readsInstalled ? installed_.file("BASE1") : working_.file("BASE1"));
}

// The installed copy is chosen in one case alone: nothing under the name in the working folder and
// a file in the installation.
const LookupCase kLookupCases[] = {
    {"EditedCopyWins", InWorkingFolder::file, true, true, false},
    {"InstalledCopyWhenNoneHere", InWorkingFolder::nothing, true, true, true},
    // Something wrong under the name here is reported, not passed over.
    {"FolderHereIsNotPassedOver", InWorkingFolder::folder, true, true, false},
    {"DanglingLinkHereIsNotPassedOver", InWorkingFolder::danglingLink, true, true, false},
    {"NeitherHasItReadsTheMissingWorkingFile", InWorkingFolder::nothing, false, true, false},
    {"NoInstallationAsInTheBuildTree", InWorkingFolder::nothing, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataLocation, testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(DataLocationMessage, InstallationNamedOnlyWhenItWasSearched) {
  const TempFolder working;
  const TempFolder installed;
  EXPECT_EQ(locateDataFile(working.path(), installed.path(), "BASE2").installedFolder,
            installed.path());
  EXPECT_EQ(locateDataFile(working.path(), "", "BASE2").installedFolder, "");
  // With a file in the working folder the installation is no longer searched, so its folder is not
  // reported.
  working.write("BASE2", "here\r\n");
  EXPECT_EQ(locateDataFile(working.path(), installed.path(), "BASE2").installedFolder, "");
}

TEST(DataLocationMessage, ProgramInItsBuildTreeHasNoInstallation) {
  // The tests run from the build tree, which has no share/varmikon beside it.
  EXPECT_EQ(installedDataFolder(), "");
}

}  // namespace
}  // namespace varmikon
