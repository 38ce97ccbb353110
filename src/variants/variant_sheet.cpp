/*
 * Turns drawn variants into a printable text sheet and into table rows, both built from the same
 * lookups of town, room, element and material names. The sheet stays in code page 866 throughout,
 * with its literals passed through cp(), while table rows convert each looked-up name to UTF-8 at
 * the last step. Lines inside a variant's block go through one wrapping helper. No state is kept
 * between calls, so the sheet and the rows can be made in either order.
 */
#include "variants/variant_sheet.h"

#include "codepage/cp866.h"
#include "refdata/material_captions.h"
#include "report/input_sections.h"
#include "review/difference.h"

namespace varmikon {
namespace {

std::string number(int value) { return std::to_string(value); }

std::string numbered(const std::string& name, int value) {
  return name + cp(" (номер ") + number(value) + ")";
}

std::string cityOf(const Variant& variant, const ReferenceData& data) {
  return trimmed(data.regions.at(variant.regionNo).name);
}
std::string roomOf(const Variant& variant, const ReferenceData& data) {
  return trimmed(data.rooms.at(variant.roomNo).name);
}
std::string elementOf(const Variant& variant) {
  return trimmed(elementNameOf(variant.constructionType));
}

// A sheet line fits the 80 columns of a printed page: a longer one goes on at a blank,
// further in.
constexpr size_t kSheetWidth = 80;

// Appends to the sheet, wrapping as it goes. Width is counted in bytes, which equals characters
// only in a one-byte code page, so UTF-8 text would break too early.
void addLine(std::string& sheet, const std::string& line) {
  std::string rest = "  " + line;
  while (rest.size() > kSheetWidth) {
    // The search starts at index 80, so a blank found there still leaves a full 80 characters
    // before it.
    const size_t blank = rest.rfind(' ', kSheetWidth);
    const size_t indent = rest.find_first_not_of(' ');
    // A blank within the indent would give an empty line and no progress. A word too long to split
    // is therefore left whole, past the width.
    if (blank == std::string::npos || blank <= indent) break;
    sheet += rest.substr(0, blank) + "\n";
    rest = std::string(6, ' ') + rest.substr(blank + 1);
  }
  sheet += rest + "\n";
}

std::string variantBlock(const Variant& variant, const ReferenceData& data) {
  const std::string n = number(variant.number);
  std::string block = cp("ВАРИАНТ ") + n + "\n";
  addLine(block, cp("НАЗВАНИЕ ЗАДАНИЯ: ВАРИАНТ ") + n + cp(", а за ним что угодно"));
  addLine(block, cp("ГОРОД: ") + numbered(cityOf(variant, data), variant.regionNo));
  addLine(block, cp("ПОМЕЩЕНИЕ: ") + numbered(roomOf(variant, data), variant.roomNo));
  addLine(block, cp("ТИП КОНСТРУКЦИИ: ") + numbered(elementOf(variant), variant.constructionType));
  addLine(block,
          cp("КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ: ") + number(static_cast<int>(variant.layers.size())));
  addLine(block, cp("НОМЕР СЛОЯ УТЕПЛИТЕЛЯ: ") + number(variant.insulationLayer));
  // Materials and thicknesses take separate passes, so that all materials come before the first
  // thickness.
  for (size_t i = 0; i < variant.layers.size(); ++i) {
    addLine(block, cp("МАТЕРИАЛ СЛОЯ ") + number(static_cast<int>(i + 1)) + ": " +
                       numbered(materialShownName(data.materials, variant.layers[i].materialNo),
                                variant.layers[i].materialNo));
  }
  for (size_t i = 0; i < variant.layers.size(); ++i) {
    const int layer = static_cast<int>(i + 1);
    // insulationLayer counts from 1, like the printed layer numbers; the index i counts from 0.
    // The insulation's own thicknessCm is not printed.
    const std::string thickness = layer == variant.insulationLayer
                                      ? cp("утеплитель, ее рассчитывает программа")
                                      : typedThickness(variant.layers[i].thicknessCm) + cp(" м");
    addLine(block, cp("ТОЛЩИНА СЛОЯ ") + number(layer) + ": " + thickness);
  }
  return block;
}

std::string joinedWith(const std::vector<std::string>& items, const char* between) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += between;
    text += item;
  }
  return text;
}

}  // namespace

// Splits whole centimetres into metres and a two-digit remainder, without floating point. 5 gives
// "0.05", where the padding zero keeps it from reading as "0.5"; 120 gives "1.20". The value must
// not be negative, or the minus sign would land after the point.
std::string typedThickness(int thicknessCm) {
  const std::string cents = number(thicknessCm % 100);
  return number(thicknessCm / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

std::string materialShownName(const MaterialTable& materials, int materialNo) {
  const std::string name = trimmed(materials.at(materialNo).name);
  const int group = reportCaptionGroup(materialNo);
  // Group 0 means the material has no caption, so the name stands alone.
  return group == 0 ? name : trimmed(materials.caption(group)) + " " + name;
}

std::string variantSheet(const std::vector<Variant>& variants, const ReferenceData& data,
                         std::uint64_t seed) {
  std::string sheet =
      cp("ВАРИАНТЫ ЗАДАНИЙ VARMIKON: ") + number(static_cast<int>(variants.size())) +
      cp("\n(снова их дает varmikon-check --variants ") +
      number(static_cast<int>(variants.size())) + " --seed " + std::to_string(seed) + ")\n";
  sheet +=
      cp("Введите в программе эти ответы. Название задания начните словами \"ВАРИАНТ\" и\n"
         "номером варианта, дальше - что угодно. Номера - места в списках программы.\n");
  for (const Variant& variant : variants) {
    sheet += '\n';
    sheet += variantBlock(variant, data);
  }
  return sheet;
}

// These twelve titles match the cells of variantCsvRow by position only, so a column added or
// moved here must change there too.
std::vector<std::string> variantCsvHeader() {
  return {"вариант",         "номер города",      "город",   "номер помещения",
          "помещение",       "тип конструкции",   "элемент", "число слоев",
          "слой утеплителя", "номера материалов", "толщины", "материалы"};
}

std::vector<std::string> variantCsvRow(const Variant& variant, const ReferenceData& data) {
  std::vector<std::string> numbers, thicknesses, names;
  for (size_t i = 0; i < variant.layers.size(); ++i) {
    const VariantLayer& layer = variant.layers[i];
    numbers.push_back(number(layer.materialNo));
    thicknesses.push_back(static_cast<int>(i + 1) == variant.insulationLayer
                              ? kInsulationCell
                              : typedThickness(layer.thicknessCm));
    names.push_back(cp866ToUtf8(materialShownName(data.materials, layer.materialNo)));
  }
  return {number(variant.number),
          number(variant.regionNo),
          cp866ToUtf8(cityOf(variant, data)),
          number(variant.roomNo),
          cp866ToUtf8(roomOf(variant, data)),
          number(variant.constructionType),
          cp866ToUtf8(elementOf(variant)),
          number(static_cast<int>(variant.layers.size())),
          number(variant.insulationLayer),
          joinedWith(numbers, " "),
          joinedWith(thicknesses, " "),
          joinedWith(names, "; ")};
}

}  // namespace varmikon
