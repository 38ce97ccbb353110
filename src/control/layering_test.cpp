// The layering check run on a small tree of sources under the program's own layering table:
// an include against the table fails it and names the file and the folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "codepage/testing/case_name.h"
#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

const std::string kSource = VARMIKON_SOURCE_DIR;

class LayeringCheckRun : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.file("src"));
    std::filesystem::copy_file(kSource + "/src/layers.txt", folder.file("src/layers.txt"));
  }

  // One production file in `unit` (src/FOLDER/NAME) that includes `header`.
  void writeUnit(const std::string& unit, const std::string& header) const {
    std::filesystem::create_directories(std::filesystem::path(folder.file(unit)).parent_path());
    folder.write(unit, "#include \"" + header + "\"\n");
  }

  ProcessResult check() const {
    return runCommandProcess({VARMIKON_CMAKE_COMMAND, "-DSOURCE_DIR=" + folder.path(), "-P",
                              kSource + "/cmake/check_layers.cmake"},
                             folder.path(), "");
  }

  TempFolder folder;
};

TEST_F(LayeringCheckRun, AllowedIncludesPass) {
  writeUnit("src/calc/run.cpp", "norms/economic_table.h");
  writeUnit("src/check/read.cpp", "report/report_reader.h");
  const ProcessResult result = check();
  EXPECT_EQ(result.status, 0) << result.errors;
}

struct ForbiddenInclude {
  const char* unit;
  const char* header;
  const char* fault;
};

class ForbiddenIncludes : public LayeringCheckRun,
                          public testing::WithParamInterface<ForbiddenInclude> {};

TEST_P(ForbiddenIncludes, FailTheCheck) {
  writeUnit(GetParam().unit, GetParam().header);
  const ProcessResult result = check();
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.errors.find(GetParam().fault), std::string::npos) << result.errors;
}

// The calculation writes nothing, so it does not know the report; the teacher's check reads
// the report through report/, never through the dialog.
INSTANTIATE_TEST_SUITE_P(
    Folders, ForbiddenIncludes,
    testing::Values(ForbiddenInclude{"src/calc/run.cpp", "report/results_section.h",
                                     "calc may not include report"},
                    ForbiddenInclude{"src/check/read.cpp", "dialog/select_room.h",
                                     "check may not include dialog"},
                    ForbiddenInclude{"src/norms/rule.h", "calc/economic.h",
                                     "norms may not include calc"}),
    [](const auto& info) { return caseName(info.param.fault); });

}  // namespace
}  // namespace varmikon
