#include "variants/variant_file.h"

#include <optional>

#include "codepage/cp866.h"
#include "model/design_case.h"
#include "refdata/material.h"
#include "refdata/region.h"
#include "refdata/room.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

using Row = std::vector<std::string>;

// The rows of a table as RFC 4180 has it: fields quoted or not, a quotation mark doubled
// inside quotes, lines ended by CR LF or LF.
std::vector<Row> tableRows(std::string_view text) {
  std::vector<Row> rows;
  Row row;
  std::string field;
  bool quoted = false;
  bool any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (any || !field.empty()) row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      any = false;
    } else {
      field += c;
      any = true;
    }
  }
  if (any || !field.empty()) {
    row.push_back(field);
    rows.push_back(row);
  }
  return rows;
}

// A whole number of decimal digits alone, from least to most.
std::optional<int> wholeIn(std::string_view text, int least, int most) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < least || number > most) return std::nullopt;
  return number;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> items;
  std::string word;
  for (const char c : text + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      items.push_back(word);
      word.clear();
    }
  }
  return items;
}

// A thickness as typed, "0.38", "0.4" or "1", in whole centimetres: above 0 and at most 3 m,
// the program's range.
std::optional<int> centimetres(const std::string& text) {
  const size_t point = text.find('.');
  const std::string metres = text.substr(0, point);
  std::string cents = point == std::string::npos ? "" : text.substr(point + 1);
  if (cents.size() > 2) return std::nullopt;
  cents.resize(2, '0');
  const auto whole = wholeIn(metres.empty() ? "0" : metres, 0, 3);
  const auto part = wholeIn(cents, 0, 99);
  if (!whole || !part) return std::nullopt;
  const int total = *whole * 100 + *part;
  if (total < 1 || total > 300) return std::nullopt;
  return total;
}

enum Column {
  kNumber,
  kRegion,
  kRoom = 3,
  kType = 5,
  kLayerCount = 7,
  kInsulation,
  kMaterials,
  kThicknesses,
  kColumns = 12
};

// A row as a variant, or what is wrong with it (UTF-8).
std::variant<Variant, std::string> variantOf(const Row& row) {
  if (row.size() != kColumns) return std::string("не 12 полей");
  Variant variant;
  const auto number = wholeIn(row[kNumber], 1, 999999);
  const auto region = wholeIn(row[kRegion], 1, RegionTable::kCount);
  const auto room = wholeIn(row[kRoom], 1, RoomTable::kCount);
  const auto type = wholeIn(row[kType], 1, 3);
  const auto count = wholeIn(row[kLayerCount], 1, DesignCase::kMaxLayers);
  if (!number) return std::string("номер варианта не целое число от 1");
  if (!region) return std::string("номер города не от 1 до 45");
  if (!room) return std::string("номер помещения не от 1 до 28");
  if (!type) return std::string("тип конструкции не 1, 2 или 3");
  if (!count) return std::string("число слоев не от 1 до 10");
  const auto insulation = wholeIn(row[kInsulation], 1, *count);
  if (!insulation) return std::string("слой утеплителя не среди слоев");
  const auto materials = words(row[kMaterials]);
  const auto thicknesses = words(row[kThicknesses]);
  if (materials.size() != static_cast<size_t>(*count)) {
    return std::string("номеров материалов не столько, сколько слоев");
  }
  if (thicknesses.size() != static_cast<size_t>(*count)) {
    return std::string("толщин не столько, сколько слоев");
  }
  variant.number = *number;
  variant.regionNo = *region;
  variant.roomNo = *room;
  variant.constructionType = *type;
  variant.insulationLayer = *insulation;
  for (int layer = 1; layer <= *count; ++layer) {
    const auto i = static_cast<size_t>(layer - 1);
    const auto material = wholeIn(materials[i], 1, MaterialTable::kCount);
    if (!material) return "номер материала слоя " + std::to_string(layer) + " не от 1 до 41";
    std::optional<int> thickness = 0;
    if (layer == *insulation) {
      if (thicknesses[i] != kInsulationCell) {
        return "толщина слоя утеплителя - не \"" + std::string(kInsulationCell) + "\"";
      }
    } else {
      thickness = centimetres(thicknesses[i]);
      if (!thickness) return "толщина слоя " + std::to_string(layer) + " не от 0.01 до 3 м";
    }
    variant.layers.push_back({*material, *thickness});
  }
  return variant;
}

}  // namespace

std::variant<std::vector<Variant>, std::string> readVariantTable(std::string_view bytes) {
  // A spreadsheet may save the table with a byte order mark before it.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::vector<Row> rows = tableRows(bytes);
  if (rows.empty() || rows[0] != variantCsvHeader()) {
    return cp("строка 1: это не таблица вариантов varmikon-check");
  }
  std::vector<Variant> variants;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    const std::string where = cp("строка ") + std::to_string(i + 1) + ": ";
    auto read = variantOf(rows[i]);
    if (read.index() == 1) return where + utf8ToCp866(std::get<1>(read));
    const Variant& variant = std::get<0>(read);
    if (variantNumbered(variants, variant.number)) {
      return where + cp("вариант ") + std::to_string(variant.number) + cp(" уже был");
    }
    variants.push_back(variant);
  }
  if (variants.empty()) return cp("в таблице нет ни одного варианта");
  return variants;
}

const Variant* variantNumbered(const std::vector<Variant>& variants, int number) {
  for (const Variant& variant : variants) {
    if (variant.number == number) return &variant;
  }
  return nullptr;
}

}  // namespace varmikon
