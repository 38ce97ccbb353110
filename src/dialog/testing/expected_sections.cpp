#include "dialog/testing/expected_sections.h"

#include "codepage/cp866.h"
#include "dialog/testing/reference_files.h"
#include "dialog/testing/stage_world.h"
#include "refdata/testing/reference_lines.h"

namespace varmikon {
namespace {

// Functions, not constants: the tests build expected rows while their statics start.
std::string tenBlanks() { return std::string(10, ' '); }
std::string twelveBlanks() { return std::string(12, ' '); }

std::string bar() { return cp("│"); }

// Line i of a sample template, written as 10X, A<width>.
std::string templateLine(const std::string& name, int i, size_t width) {
  return tenBlanks() + padded(name + " СТРОКА " + twoDigits(i), width) + "\r\n";
}

}  // namespace

const std::string kMultiStorey = " ТИП ЗДАНИЯ - МНОГОЭТАЖНЫЙ ЖИЛОЙ ДОМ         ";
const std::string kCottage = " ТИП ЗДАНИЯ - МАЛОЭТАЖНЫЙ ЖИЛОЙ ДОМ - КОТТЕДЖ";
const std::string kPublic = " ТИП ЗДАНИЯ - ОБЩЕСТВЕННОЕ ";
const std::string kIndustrial = " ТИП ЗДАНИЯ - ПРОМЫШЛЕННОЕ ";

std::string identificationLine(const std::string& utf8) {
  return tenBlanks() + padded(utf8, 80) + "\r\n";
}

std::string regionRow(const std::string& name, const std::string& absoluteMinimum,
                      const std::string& coldestDay, const std::string& design,
                      const std::string& heating, const std::string& days,
                      const std::string& zone) {
  return tenBlanks() + bar() + padded(name, 21) + std::string(8, ' ') + bar() + absoluteMinimum + bar() +
         coldestDay + bar() + design + bar() + heating + bar() + " " + days + "  " + bar() +
         "    " + zone + "    " + bar();
}

std::string regionSection(const std::string& row) {
  std::string text;
  for (int i = 1; i <= 15; ++i) text += templateLine("BASE10", i, 72);
  return text + row + "\r\n" + templateLine("BASE10", 16, 72);
}

std::string roomRow(const std::string& name, const std::string& temp, const std::string& humidity,
                    const std::string& regime, const std::string& pressure) {
  return std::string(11, ' ') + bar() + padded(name, 37) + " " + bar() + "  " + temp + " " +
         bar() + " " + humidity + bar() + "     " + regime + "     " + bar() +
         std::string(9, ' ') + pressure + std::string(9, ' ') + bar();
}

std::string sampleRoomRow(int k) {
  return roomRow("ПОМЕЩЕНИЕ-" + twoDigits(k), " 20.", " 55.", std::to_string((k - 1) % 3 + 1),
                 "1285.");
}

std::string roomSection(const std::string& buildingType, const std::string& row) {
  std::string text = "\r\n" + tenBlanks() + cp(buildingType) + "\r\n";
  for (int i = 1; i <= 10; ++i) text += templateLine("BASE20", i, 105);
  return text + row + "\r\n" + templateLine("BASE20", 11, 105);
}

std::string constructionSection(const std::string& elementName, const std::string& dt) {
  return "\r\n" + twelveBlanks() + cp("ТИП КОHСТРУКЦИИ - ") + padded(elementName, 50) + "\r\n" + twelveBlanks() +
         cp("НОРМАТИВНЫЙ ТЕМПЕРАТУРНЫЙ ПЕРЕПАД DT = ") + dt + " C\r\n";
}

std::string materialName(int k) { return "МАТЕРИАЛ-" + twoDigits(k); }

std::string materialRow(const std::string& layer, int material, const std::string& density,
                        const std::string& conductivity, const std::string& assimilation) {
  return std::string(11, ' ') + bar() + " " + layer + " " + bar() +
         padded(materialName(material), 36) + bar() + "  " + density + " " + bar() + "  " +
         conductivity + "   " + bar() + "    " + assimilation + "    " + bar();
}

std::string captionLine(int group) {
  return tenBlanks() + padded(sampleCaptions().at(static_cast<size_t>(group - 2)), 80);
}

std::vector<std::string> tenLayerMaterialRows() {
  std::vector<std::string> rows;
  const char* densities[] = {" 140.", " 180.", " 220.", " 260.", " 300.",
                             " 340.", " 380.", " 420.", " 460."};
  for (int i = 1; i <= 9; ++i) {
    // Appended, not added to a literal: GCC 12 warns of a bogus overlap in the latter.
    const std::string digit = std::to_string(i);
    std::string layer = " ", conductivity = "  .4", assimilation = " 5.";
    layer += digit;
    conductivity += digit;
    conductivity += "0";
    assimilation += digit;
    assimilation += "00";
    rows.push_back(materialRow(layer, i, densities[i - 1], conductivity, assimilation));
  }
  rows.push_back(captionLine(2));
  rows.push_back(materialRow("10", 10, " 500.", "  .500", " 6.000"));
  return rows;
}

std::string materialsSection(const std::string& zone, const std::string& regime,
                             const std::string& letter, const std::vector<std::string>& rows) {
  std::string text = "\r\n" + twelveBlanks() + cp("ЗОНА ВЛАЖНОСТИ - ") + cp(zone) + "\r\n" + twelveBlanks() +
                     cp("ВЛАЖНОСТНЫЙ РЕЖИМ ПОМЕЩЕНИЯ - ") + cp(regime) + "\r\n" + twelveBlanks() +
                     cp("УСЛОВИЯ ЭКСПЛУАТАЦИИ - ") + letter + "\r\n";
  for (int i = 1; i <= 7; ++i) text += templateLine("BASE30", i, 80);
  for (const auto& row : rows) text += row + "\r\n";
  return text + templateLine("BASE30", 8, 80);
}

}  // namespace varmikon
