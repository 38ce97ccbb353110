#include "screens/reference_lists.h"

#include <vector>

#include "refdata/material_loader.h"
#include "refdata/region_loader.h"
#include "refdata/room_loader.h"
#include "screens/continue_message.h"
#include "screens/material_list.h"

namespace varmikon {
namespace {

const LineFormat kRegionHeading(R"(/, /, 4X, "ПЕРЕЧЕНЬ РАЙОНОВ СТРОИТЕЛЬСТВА , ПАРАМЕТРЫ КОТОРЫХ ",
  "ВВЕДЕНЫ В БАЗУ ДАННЫХ", /)"_format);
// Three names a line; the format starts over for every further three.
const LineFormat kRegionNames(R"(3(5X, A21))"_format);
const LineFormat kRoomHeading(R"(/, /, 6X, "ПЕРЕЧЕНЬ ПОМЕЩЕНИЙ , ПАРАМЕТРЫ КОТОРЫХ ",
  "ВВЕДЕНЫ В БАЗУ ДАННЫХ", /)"_format);
// Two names a line; the format starts over for every further two.
const LineFormat kRoomNames(R"(2(3X, A37))"_format);
const LineFormat kListEnd(R"(/, /)"_format);

// A list without numbers: a record's number is its place in the reading order.
template <typename Table>
void showNames(const Table& table, const LineFormat& heading, const LineFormat& names,
               Console& console) {
  console.writeLines(heading);
  std::vector<FieldValue> values;
  for (int number = 1; number <= Table::kCount; ++number) {
    values.emplace_back(table.at(number).name);
  }
  console.writeLines(names, values);
  console.writeLines(kListEnd);
}

}  // namespace

void showRegionList(const RegionTable& table, Console& console) {
  showNames(table, kRegionHeading, kRegionNames, console);
}

void showRoomList(const RoomTable& table, Console& console) {
  showNames(table, kRoomHeading, kRoomNames, console);
}

void presentRegions(RegionTable& table, Console& console, DataFiles& files) {
  loadRegions(table, files);
  showRegionList(table, console);
  console.pause(continueWorkMessage());
}

void presentRooms(RoomTable& table, Console& console, DataFiles& files) {
  loadRooms(table, files);
  showRoomList(table, console);
  console.pause(continueWorkMessage());
}

void presentMaterials(MaterialTable& table, Console& console, DataFiles& files) {
  loadMaterials(table, files);
  showMaterialList(table, console);
}

}  // namespace varmikon
