#include "check/csv_writer.h"

#include "codepage/cp866.h"
#include "review/difference.h"
#include "review/verdict_line.h"

namespace varmikon {
namespace {

bool isControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// A spreadsheet takes a cell that starts with one of these for a formula (a tab or a
// carriage return before it is dropped by some on reading).
bool startsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

// A cell as no spreadsheet evaluates it: a formula's first character behind an apostrophe,
// which shows the text as it is, and no control character.
std::string inertCell(std::string_view field) {
  std::string cell;
  for (const char c : field) {
    if (!isControl(c)) cell += c;
  }
  if (startsFormula(field) || startsFormula(cell)) cell.insert(0, 1, '\'');
  return cell;
}

std::string csvField(std::string_view field) {
  const std::string cell = inertCell(field);
  if (cell.find_first_of(",\"") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (const char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string utf8(const std::string& cp866Field) { return cp866ToUtf8(trimmed(cp866Field)); }

// "1 caption name .25; 2 name .06": the layer table's rows, a material's group caption
// before its name, else the materials table's names without thicknesses.
std::string layersOf(const RecordedReport& report) {
  std::string layers;
  const auto add = [&layers](const std::string& number, const std::string& name,
                             const std::string& thickness) {
    if (!layers.empty()) layers += "; ";
    layers += trimmed(number);
    layers += ' ';
    layers += name;
    if (!trimmed(thickness).empty()) {
      layers += ' ';
      layers += trimmed(thickness);
    }
  };
  if (!report.layers.empty()) {
    for (const PrintedLayer& layer : report.layers) {
      const std::string caption = trimmed(layer.caption);
      add(layer.number, caption.empty() ? trimmed(layer.name) : caption + " " + trimmed(layer.name),
          layer.thickness);
    }
  } else {
    for (const RecordedMaterial& material : report.materials) {
      add(material.number, trimmed(material.name), "");
    }
  }
  return cp866ToUtf8(layers);
}

}  // namespace

std::vector<std::string> csvHeader() {
  return {"файл", "студент", "задание", "город", "помещение", "элемент", "слои",
          "AD",   "RTR",     "RK",      "GSOT",  "Rэк",       "ADU",     "вердикт"};
}

std::vector<std::string> csvRow(const std::string& file, const RecordedReport& report,
                                int insulationLayer, const std::string& verdict) {
  return {file,
          utf8(report.studentLine),
          utf8(report.assignmentTitle),
          utf8(report.cityName),
          utf8(report.roomName),
          utf8(report.elementName),
          layersOf(report),
          utf8(printedAD(report, insulationLayer)),
          utf8(report.RTR),
          utf8(report.RK),
          utf8(report.GSOT),
          utf8(report.REK),
          utf8(report.ADU),
          cp866ToUtf8(verdict)};
}

std::vector<std::string> withVariantColumn(std::vector<std::string> fields,
                                           const std::string& variant) {
  constexpr size_t kAfterTitle = 3;
  fields.insert(fields.begin() + kAfterTitle, variant);
  return fields;
}

std::string csvCells(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csvField(fields[i]);
  }
  return line;
}

std::string csvLine(const std::vector<std::string>& fields) { return csvCells(fields) + "\r\n"; }

}  // namespace varmikon
