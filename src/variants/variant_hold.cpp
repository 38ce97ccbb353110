#include "variants/variant_hold.h"

#include "codepage/cp866.h"
#include "norms/room_classes.h"
#include "notation/format_match.h"
#include "report/input_sections.h"
#include "report/layer_result_table.h"
#include "variants/variant_file.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

// Capital Cyrillic letters of code page 866 for their small ones.
char capital(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0xA0 && byte <= 0xAF) return static_cast<char>(byte - 0x20);
  if (byte >= 0xE0 && byte <= 0xEF) return static_cast<char>(byte - 0x50);
  return c;
}

std::string numbered(const std::string& name, int number) {
  return name + cp(" (номер ") + std::to_string(number) + ")";
}

void add(std::vector<Difference>& differences, const std::string& quantity,
         const std::string& printed, const std::string& expected) {
  differences.push_back({quantity, trimmed(printed), expected});
}

void holdRegion(const RecordedReport& report, const Variant& variant, const ReferenceData& data,
                std::vector<Difference>& differences) {
  const std::string& name = data.regions.at(variant.regionNo).name;
  if (trimmed(report.cityName) != trimmed(name)) {
    add(differences, cp("город"), report.cityName, numbered(trimmed(name), variant.regionNo));
  }
}

void holdRoom(const RecordedReport& report, const Variant& variant, const ReferenceData& data,
              std::vector<Difference>& differences) {
  const std::string& name = data.rooms.at(variant.roomNo).name;
  if (trimmed(report.roomName) != trimmed(name) ||
      report.buildingType != buildingTypeOf(variant.roomNo)) {
    add(differences, cp("помещение"), report.roomName, numbered(trimmed(name), variant.roomNo));
  }
}

void holdElement(const RecordedReport& report, const Variant& variant,
                 std::vector<Difference>& differences) {
  if (report.constructionType != variant.constructionType) {
    add(differences, cp("тип конструкции"), report.elementName,
        numbered(trimmed(elementNameOf(variant.constructionType)), variant.constructionType));
  }
}

std::string layerQuantity(const char* what, size_t index) {
  return cp(what) + " " + std::to_string(index + 1);
}

// Each layer's material row as the report prints it under its own recorded conditions.
void holdMaterials(const RecordedReport& report, const Variant& variant, const ReferenceData& data,
                   std::vector<Difference>& differences) {
  if (report.materials.size() != variant.layers.size()) {
    add(differences, cp("число слоев"), std::to_string(report.materials.size()),
        std::to_string(variant.layers.size()));
  }
  OperatingConditions conditions;
  conditions.index = !report.conditions.empty() && report.conditions[0] == 'A' ? 1 : 2;
  for (size_t i = 0; i < report.materials.size() && i < variant.layers.size(); ++i) {
    const RecordedMaterial& row = report.materials[i];
    const int number = variant.layers[i].materialNo;
    const Material& material = data.materials.at(number);
    const auto expected = printedFields(
        kMaterialReportRow,
        {static_cast<std::int32_t>(i + 1), material.name, material.density,
         conductivityUnder(material, conditions), assimilationUnder(material, conditions)});
    const std::vector<std::string> recorded = {row.number, row.name, row.density, row.conductivity,
                                               row.assimilation};
    if (recorded == expected) continue;
    // Materials of one name differ in their density.
    const bool sameName = trimmed(row.name) == trimmed(expected[1]);
    const std::string density = cp(", G ");
    add(differences, layerQuantity("материал слоя", i),
        sameName ? trimmed(row.name) + density + trimmed(row.density) : row.name,
        numbered(sameName ? trimmed(expected[1]) + density + trimmed(expected[2])
                          : materialShownName(data.materials, number),
                 number));
  }
}

void holdThicknesses(const RecordedReport& report, const Variant& variant,
                     std::vector<Difference>& differences) {
  for (size_t i = 0; i < report.layers.size() && i < variant.layers.size(); ++i) {
    if (static_cast<int>(i + 1) == variant.insulationLayer) continue;
    const float metres = static_cast<float>(variant.layers[i].thicknessCm / 100.0);
    const auto expected = printedFields(
        kLayerTableRow, {static_cast<std::int32_t>(i + 1), std::string(37, ' '), metres});
    if (report.layers[i].thickness != expected.at(2)) {
      add(differences, layerQuantity("толщина слоя", i), report.layers[i].thickness,
          trimmed(expected.at(2)));
    }
  }
}

// Whether the layer's row shows the thickness the search stopped at: a report whose
// layers allow more than one insulation layer is read as the variant's.
bool showsThicknessFound(const RecordedReport& report, int layer) {
  if (report.surfaceRows.empty() || layer < 1 ||
      static_cast<size_t>(layer) > report.layers.size()) {
    return false;
  }
  return report.layers[static_cast<size_t>(layer - 1)].thickness == report.surfaceRows.back().AD;
}

std::string describe(const Difference& difference) {
  return difference.quantity + cp(": в отчете ") + difference.printed + cp(", по варианту ") +
         difference.recomputed;
}

// The first differences a line shows; -v shows every one.
constexpr size_t kShownDifferences = 3;

}  // namespace

std::optional<int> variantNumberIn(const std::string& title) {
  const std::string word = cp("ВАРИАНТ");
  size_t at = title.find_first_not_of(' ');
  if (at == std::string::npos || title.size() < at + word.size()) return std::nullopt;
  for (size_t i = 0; i < word.size(); ++i) {
    if (capital(title[at + i]) != word[i]) return std::nullopt;
  }
  at += word.size();
  const std::string numberSign = cp("№");
  while (at < title.size() && (title[at] == ' ' || title.compare(at, 1, numberSign) == 0)) ++at;
  int number = 0;
  size_t digits = 0;
  for (; at < title.size() && title[at] >= '0' && title[at] <= '9' && digits < 6; ++at, ++digits) {
    number = number * 10 + (title[at] - '0');
  }
  const bool endsThere = at == title.size() || title[at] < '0' || title[at] > '9';
  if (digits == 0 || !endsThere || number == 0) return std::nullopt;
  return number;
}

VariantHold holdToVariant(const RecordedReport& report, int insulationLayer,
                          const std::vector<Variant>& variants, const ReferenceData& data) {
  VariantHold hold;
  if (report.holds(ReportSection::AssignmentTitle)) {
    hold.number = variantNumberIn(report.assignmentTitle);
  }
  const Variant* variant = hold.number ? variantNumbered(variants, *hold.number) : nullptr;
  hold.known = variant != nullptr;
  if (!variant) return hold;
  if (report.holds(ReportSection::RegionTable))
    holdRegion(report, *variant, data, hold.differences);
  if (report.holds(ReportSection::RoomTable)) holdRoom(report, *variant, data, hold.differences);
  if (report.holds(ReportSection::ConstructionType))
    holdElement(report, *variant, hold.differences);
  if (report.holds(ReportSection::MaterialsTable)) {
    holdMaterials(report, *variant, data, hold.differences);
  }
  if (report.holds(ReportSection::LayerTable)) holdThicknesses(report, *variant, hold.differences);
  if (insulationLayer != 0 && insulationLayer != variant->insulationLayer &&
      !showsThicknessFound(report, variant->insulationLayer)) {
    add(hold.differences, cp("слой утеплителя"), std::to_string(insulationLayer),
        std::to_string(variant->insulationLayer));
  }
  return hold;
}

std::string variantVerdict(const VariantHold& hold, bool all) {
  if (!hold.number) return cp("в названии задания нет номера варианта (\"ВАРИАНТ n ...\")");
  const std::string number = std::to_string(*hold.number);
  if (!hold.known) return cp("варианта ") + number + cp(" нет в таблице вариантов");
  if (hold.differences.empty()) return cp("по варианту ") + number;
  std::string verdict = cp("не по варианту ") + number + ": ";
  const size_t shown = all ? hold.differences.size() : kShownDifferences;
  for (size_t i = 0; i < hold.differences.size() && i < shown; ++i) {
    if (i > 0) verdict += "; ";
    verdict += describe(hold.differences[i]);
  }
  if (hold.differences.size() > shown) {
    verdict += cp("; и еще ") + std::to_string(hold.differences.size() - shown);
  }
  return verdict;
}

}  // namespace varmikon
