#include "screens/material_list.h"

#include <iterator>
#include <string>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "refdata/material.h"

namespace varmikon {
namespace {

const LineFormat kTitle(R"(/, /, 4X, "ПЕРЕЧЕНЬ МАТЕРИАЛОВ , ХАРАКТЕРИСТИКИ КОТОРЫХ ",
  "ВВЕДЕНЫ В БАЗУ ДАННЫХ", /)"_format);
const LineFormat kRow(R"(10X, A37, 2X, F5.0, " кг/м.куб")"_format);
const LineFormat kPageEnd(R"(/)"_format);
const LineFormat kListEnd(R"(/, /)"_format);

// 57 characters: ends pages 1 to 3.
const std::string& browseOnMessage() {
  static const std::string message =
      cp("         ДЛЯ ПРОДОЛЖЕНИЯ ПРОСМОТРА СПИСКА НАЖМИТЕ \"ENTER\"");
  return message;
}

// 55 characters: ends the last page.
const std::string& workOnMessage() {
  static const std::string message = cp("                 ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ \"ENTER\"");
  return message;
}

// One page of the list: the caption above it (0 for none) and its rows.
struct ListPage {
  int captionGroup;
  int firstRow;
  int lastRow;
};

// Groups 5 and 6 have no caption and follow group 4 on the last page.
constexpr ListPage kPages[] = {{0, 1, 9}, {2, 10, 19}, {3, 20, 27}, {4, 28, 41}};

void showRows(const MaterialTable& table, const ListPage& page, Console& console) {
  for (int number = page.firstRow; number <= page.lastRow; ++number) {
    const Material& material = table.at(number);
    console.writeLines(kRow, {material.name, material.density});
  }
}

void showPage(const MaterialTable& table, const ListPage& page, bool last, Console& console) {
  // The caption is a whole line from the file: its first character is its carriage control.
  if (page.captionGroup != 0) console.writeLine(table.caption(page.captionGroup));
  showRows(table, page, console);
  console.writeLines(last ? kListEnd : kPageEnd);
  console.pause(last ? workOnMessage() : browseOnMessage());
}

}  // namespace

void showMaterialList(const MaterialTable& table, Console& console) {
  console.writeLines(kTitle);
  for (size_t i = 0; i < std::size(kPages); ++i) {
    showPage(table, kPages[i], i + 1 == std::size(kPages), console);
  }
}

}  // namespace varmikon
