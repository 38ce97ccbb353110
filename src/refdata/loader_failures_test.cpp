// How a load ends the run on a file that is missing, one line short, or holds a field that
// is no number: the same for the three reference files.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "failure/run_end.h"
#include "files/data_files.h"
#include "files/testing/temp_folder.h"
#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"
#include "refdata/testing/fixed_line.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {
namespace {

// One reference file and its loader.
struct LoaderCase {
  const char* file;
  int lines;  // the lines the loader reads
  std::function<std::vector<std::string>()> goodFile;
  std::function<void(DataFiles&)> load;
};

const LoaderCase kRegions{"BASE1", kRegionFileLines,
                          [] { return regionFileLines(sampleRegions()); },
                          [](DataFiles& files) {
                            RegionTable table;
                            loadRegions(table, files);
                          }};
const LoaderCase kRooms{"BASE2", kRoomFileLines, [] { return roomFileLines(sampleRooms()); },
                        [](DataFiles& files) {
                          RoomTable table;
                          loadRooms(table, files);
                        }};
const LoaderCase kMaterials{"BASE3", kMaterialFileLines,
                            [] { return materialFileLines(sampleMaterials(), sampleCaptions()); },
                            [](DataFiles& files) {
                              MaterialTable table;
                              loadMaterials(table, files);
                            }};

// A file of the loader's layout changed in one way, and what the error line must name
// (UTF-8).
struct FailureCase {
  const LoaderCase* loader;
  std::string what;
  std::function<void(std::vector<std::string>& lines)> spoil;
  std::vector<std::string> named;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.loader->file << ": " << c.what; }

// The working folder has no such file.
FailureCase missing(const LoaderCase& loader) {
  return {&loader, "missing", nullptr, {"нет файла данных " + std::string(loader.file)}};
}

// The last line the loader needs is not there.
FailureCase oneLineShort(const LoaderCase& loader) {
  return {&loader, "one line short",
          [](std::vector<std::string>& lines) { lines.pop_back(); },
          {loader.file, "строка " + std::to_string(loader.lines)}};
}

// Line `line` (from 1) gets `text` from column `column` on.
FailureCase badField(const LoaderCase& loader, int line, int column, const char* text,
                     const std::string& named) {
  return {&loader, std::string("\"") + text + "\" at line " + std::to_string(line),
          [=](std::vector<std::string>& lines) {
            std::string& spoilt = lines.at(static_cast<size_t>(line - 1));
            spoilt = FixedLine(spoilt).at(column, text);
          },
          {named}};
}

class LoaderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(LoaderFailure, EndsTheRunNamingTheFault) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  if (c.spoil) {
    std::vector<std::string> lines = c.loader->goodFile();
    c.spoil(lines);
    folder.write(c.loader->file, crlfFile(lines));
  }
  DataFiles files(folder.path());
  try {
    c.loader->load(files);
    FAIL() << "the load went through";
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    const std::string message = cp866ToUtf8(end.message());
    for (const std::string& name : c.named) {
      EXPECT_NE(message.find(name), std::string::npos) << message;
    }
  }
}

// Region line 22 is region 7, room line 14 room 5; material lines 12, 25, 46, 65 and 70 are
// rows 1, 10, 27, 39 and 41.
INSTANTIATE_TEST_SUITE_P(
    ThreeFiles, LoaderFailure,
    testing::Values(missing(kRegions), missing(kRooms), missing(kMaterials), oneLineShort(kRegions),
                    oneLineShort(kRooms), oneLineShort(kMaterials),
                    badField(kRegions, 22, 33, "-3x", "BASE1, строка 22, колонки 33-35"),
                    badField(kRegions, 22, 45, "--2", "BASE1, строка 22, колонки 45-47"),
                    badField(kRegions, 22, 50, "-2.1.", "BASE1, строка 22, колонки 50-54"),
                    badField(kRegions, 22, 57, "1O6", "BASE1, строка 22, колонки 57-59"),
                    badField(kRegions, 22, 67, "A", "BASE1, строка 22, колонки 67-67"),
                    badField(kRegions, 22, 74, "*", "BASE1, строка 22, колонки 74-74"),
                    badField(kRooms, 14, 57, "2O.", "BASE2, строка 14, колонки 57-59"),
                    badField(kRooms, 14, 64, "5%", "BASE2, строка 14, колонки 64-66"),
                    badField(kRooms, 14, 74, "Н", "BASE2, строка 14, колонки 74-74"),
                    badField(kRooms, 14, 90, "12a5", "BASE2, строка 14, колонки 90-93"),
                    badField(kMaterials, 12, 44, "12a4", "BASE3, строка 12, колонки 44-47"),
                    badField(kMaterials, 25, 52, "o.81", "BASE3, строка 25, колонки 52-55"),
                    badField(kMaterials, 46, 66, "1-.23", "BASE3, строка 46, колонки 66-70"),
                    badField(kMaterials, 65, 74, "2.9.1", "BASE3, строка 65, колонки 74-78"),
                    badField(kMaterials, 70, 58, "2x1.00", "BASE3, строка 70, колонки 58-63")),
    [](const auto& info) { return caseName(info.param.loader->file, info.param.what); });

}  // namespace
}  // namespace varmikon
