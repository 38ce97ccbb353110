// The design outdoor temperature TN of every city of BASE1, read by the program's own loader,
// against the published table kept beside the data: data/sources/five-day-0.92.tsv.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "files/data_files.h"
#include "files/testing/temp_folder.h"
#include "refdata/region_loader.h"
#include "refdata/testing/loader_fixture.h"

namespace varmikon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One city of the source table, its names in code page 866 as BASE1 holds names.
struct SourceRow {
  std::string city;          // as BASE1 names it
  std::string appendixName;  // as the norm's appendix names it (names of 1991)
  std::string item;          // its item number in the appendix
  int value = 0;             // coldest five-day period at 0.92, °C
};

std::vector<std::string> splitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string::size_type start = 0;
  for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

bool readWholeNumber(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

// The rows of the table (UTF-8): lines starting with '#' are its heading, every other line
// is four fields separated by tabs. A line of another shape fails the test and is skipped.
std::vector<SourceRow> readSourceTable(const std::string& text) {
  std::vector<SourceRow> rows;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = splitAtTabs(line);
    int value = 0;
    if (fields.size() != 4 || !readWholeNumber(fields[3], value)) {
      ADD_FAILURE() << "line " << number << " of the source table is not city, name in the "
                    << "appendix, item and a whole number: " << line;
      continue;
    }
    rows.push_back({cp(fields[0]), cp(fields[1]), fields[2], value});
  }
  return rows;
}

std::string withoutTrailingBlanks(const std::string& name) {
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string shownValue(float value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Where the regions and the source table part, one line (UTF-8) for each: a city found in
// no row or in several, a value that differs, a row that no city uses. A city is found by
// the name BASE1 gives it or by the name of the appendix.
std::vector<std::string> disagreements(const std::vector<Region>& regions,
                                       const std::vector<SourceRow>& rows) {
  std::vector<std::string> found;
  std::vector<bool> used(rows.size(), false);
  for (const Region& region : regions) {
    const std::string city = withoutTrailingBlanks(region.name);
    const std::string shown = cp866ToUtf8(city);
    std::vector<size_t> matches;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].city == city || rows[i].appendixName == city) matches.push_back(i);
    }
    if (matches.size() != 1) {
      found.push_back(shown + (matches.empty() ? ": not in the source table"
                                               : ": in more than one row of the source table"));
      continue;
    }
    const SourceRow& row = rows[matches.front()];
    used[matches.front()] = true;
    if (region.designOutdoorTemp != static_cast<float>(row.value)) {
      found.push_back(shown + ": " + shownValue(region.designOutdoorTemp) + " in BASE1, " +
                      std::to_string(row.value) + " in the source (item " + row.item + ", " +
                      cp866ToUtf8(row.appendixName) + ")");
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!used[i]) found.push_back(cp866ToUtf8(rows[i].city) + ": a source row no city uses");
  }
  return found;
}

std::vector<Region> shippedRegions() {
  const TempFolder folder;
  copyShippedData(folder.path());
  DataFiles files{folder.path()};
  RegionTable table;
  loadRegions(table, files);
  std::vector<Region> regions;
  for (int n = 1; n <= RegionTable::kCount; ++n) regions.push_back(table.at(n));
  return regions;
}

Region region(const std::string& name, float designOutdoorTemp) {
  Region r;
  r.name = stored(name, 21);
  r.designOutdoorTemp = designOutdoorTemp;
  return r;
}

TEST(DesignTemperatureSource, EveryCityOfBase1HasTheValueOfTheSourceTable) {
  const std::string text =
      readWholeFile(std::string(VARMIKON_DATA_DIR) + "/sources/five-day-0.92.tsv");
  ASSERT_FALSE(text.empty()) << "the source table is missing";
  for (const std::string& line : disagreements(shippedRegions(), readSourceTable(text))) {
    ADD_FAILURE() << line;
  }
}

// The check itself: a value that differs and a city the table lacks are named, a city is
// found under the appendix's name as well, and a row no city uses is named.
TEST(DesignTemperatureSource, DisagreementsNameTheCity) {
  const std::vector<SourceRow> rows = readSourceTable(
      "# heading\n"
      "Уфа\tУфа\t212\t-35\n"
      "Куйбышев\tСамара\t166\t-30\n"
      "Москва\tМосква\t122\t-26\n"
      "Таллин\tТаллинн\t184\t-22\n");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_THAT(disagreements({region("Уфа", -35), region("Самара", -30), region("Москва", -26),
                             region("Таллин", -22)},
                            rows),
              IsEmpty());
  EXPECT_THAT(disagreements({region("Уфа", -29), region("Куйбышев", -30),
                             region("Москва", -26), region("Ревель", -22)},
                            rows),
              ElementsAre(HasSubstr("Уфа: -29 in BASE1, -35 in the source (item 212, Уфа)"),
                          HasSubstr("Ревель: not in the source table"),
                          HasSubstr("Таллин: a source row no city uses")));
}

}  // namespace
}  // namespace varmikon
