/*
 * Takes the student through the layers of a construction and writes the materials section of the
 * report. The steps share the DesignCase: the layer count comes first since it bounds the later
 * loops, and the operating conditions are set before the properties table reads them. The count,
 * insulation and material prompts start from the value already in the design case, so a lone comma
 * keeps it. Materials are then corrected one layer at a time, and the report is written last, once
 * no further change is asked for.
 */
#include "dialog/select_layers.h"

#include "dialog/numbered_choice.h"
#include "dialog/prompt_question.h"
#include "dialog/report_template.h"
#include "norms/operating_conditions.h"
#include "refdata/material_captions.h"
#include "report/input_sections.h"
#include "screens/reference_lists.h"

namespace varmikon {
namespace {

const LineFormat kCountPrompt(
    R"(/, /, /, /, /, 10X, "*?* ВВЕДИТЕ КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ")"_format);
// The repeated prompt drops the five blank lines that set the first one down the screen.
const LineFormat kCountPromptAgain(R"(10X, "*?* ВВЕДИТЕ КОЛИЧЕСТВО СЛОЕВ КОНСТРУКЦИИ")"_format);
const LineFormat kSingleLayer(R"(/, /, 10X, "КОНСТРУКЦИЯ ОДНОСЛОЙНАЯ")"_format);
const LineFormat kInsulationPrompt(R"(/, 10X, " КОНСТРУКЦИЯ ", I1, "-Х СЛОЙНАЯ. ", /,
  10X, "*?* ВВЕДИТЕ НОМЕР СЛОЯ УТЕПЛИТЕЛЯ  ")"_format);
const LineFormat kInsulationPromptAgain(R"(10X, "*?* ВВЕДИТЕ НОМЕР СЛОЯ УТЕПЛИТЕЛЯ  ")"_format);
const LineFormat kLayersEcho(R"(/, /, 10X, " КОНСТРУКЦИЯ ", I1, "-Х СЛОЙНАЯ. ", /,
  10X, " НОМЕР СЛОЯ УТЕПЛИТЕЛЯ -", I1)"_format);

const LineFormat kListQuestion(R"(/, /, /, /, /,
  10X, "╔═════════════════════════════════════════╗", /,
  10X, "║   ВВЕДИТЕ  НОМЕР МАТЕРИАЛА КАЖДОГО СЛОЯ ║", /,
  10X, "╚═════════════════════════════════════════╜", /, /, /,
  10X, "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ ВВЕДИТЕ 0", /,
  10X, "ДЛЯ ПОВТОРНОГО ПРОСМОТРА БАЗЫ ДАННЫХ ПО МАТЕРИАЛАМ ", "ВВЕДИТЕ 1")"_format);
const LineFormat kListAnswerAgain(R"(10X, "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ ВВЕДИТЕ 0", /,
  10X, "ДЛЯ ПОВТОРНОГО ПРОСМОТРА БАЗЫ ДАННЫХ ПО МАТЕРИАЛАМ ", "ВВЕДИТЕ 1")"_format);
const LineFormat kMaterialPrompt(R"(10X, "*?* НОМЕР МАТЕРИАЛА СЛОЯ ", I1)"_format);
// The prompt's question as an error line names it, layer 10 included.
const LineFormat kMaterialQuestion(R"("*?* НОМЕР МАТЕРИАЛА СЛОЯ ", I2)"_format);

// The last heading ends in a parenthesis, hence the delimiter.
const LineFormat kPropertiesHead(R"~(/, /, /, /, /,
  10X, "ТЕПЛОФИЗИЧЕСКИЕ ХАРАКТЕРИСТИКИ МАТЕРИАЛОВ КОНСТРУКЦИИ", /,
  10X, "-----------------------------------------------------", /,
  1X, "Номер  Наименование  материала               G,          k,           S,", /,
  1X, "слоя                                     кг/м.куб    Вт/(м С)    Вт/(м.кв С)", /)~"_format);
const LineFormat kPropertiesRow(R"(2X, I2, 2X, A37, 2X, F5.0, 3X, F6.2, 9X, F6.2)"_format);
const LineFormat kWhichLayer(
    R"(/, 10X, "*?* КАКОЙ МАТЕРИАЛ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР СЛОЯ")"_format);

// Step 1: the number of layers and which of them is the insulation.
void askLayerCount(DesignCase& designCase, Console& console) {
  do {
    console.clearScreen();
    console.writeLines(kCountPrompt);
    designCase.layerCount =
        readNumberUpTo(console, DesignCase::kMaxLayers, designCase.layerCount,
                       promptQuestion(console, kCountPromptAgain));
    const std::int32_t n = designCase.layerCount;
    if (n == 1) {
      // A single layer is the insulation itself, so nothing is asked.
      designCase.insulationLayer = 1;
      console.writeLines(kSingleLayer);
    } else {
      console.writeLines(kInsulationPrompt, {n});
      // A count changed from 5 to 3 can leave an insulation layer of 4 here. A lone comma would
      // keep that 4, but readNumberUpTo refuses it as above 3, so the result is never above n.
      designCase.insulationLayer =
          readNumberUpTo(console, n, designCase.insulationLayer,
                         promptQuestion(console, kInsulationPromptAgain));
      console.clearScreen();
      console.writeLines(kLayersEcho, {n, designCase.insulationLayer});
    }
  } while (console.askChange() != 0);
}

// Step 2: the materials list, shown again for as long as the student asks for it.
void showMaterialsList(MaterialTable& materials, Console& console, DataFiles& files) {
  // Declared outside the loop, so after a 1 a lone comma keeps the 1 and shows the list again; at
  // the first question it keeps 0 and goes on.
  std::int32_t again = 0;
  do {
    console.clearScreen();
    presentMaterials(materials, console, files);
    console.clearScreen();
    console.writeLines(kListQuestion);
    // Read without a range check: 0 goes on and any other whole number shows the list again.
    console.readNumber(again, promptQuestion(console, kListAnswerAgain));
  } while (again != 0);
}

void askMaterial(DesignCase& designCase, Console& console, std::int32_t layer) {
  console.writeLines(kMaterialPrompt, {layer});
  // A reference into the design case, so the number read replaces the layer's old one in place.
  Layer& chosen = designCase.layer(layer);
  Question question = promptQuestion(console, kMaterialPrompt, {layer});
  // Only the words are replaced, from the I2 format, as an I1 field has no room for layer 10. The
  // lines put again after a refusal remain those of the prompt.
  question.words = questionWords(refusalLine(kMaterialQuestion, {layer}));
  chosen.materialNo =
      readNumberUpTo(console, MaterialTable::kCount, chosen.materialNo, question);
}

// Step 5: the layers' materials with the properties of the design case's conditions.
void showPropertiesTable(const DesignCase& designCase, const MaterialTable& materials,
                         Console& console) {
  console.clearScreen();
  console.writeLines(kPropertiesHead);
  for (std::int32_t i = 1; i <= designCase.layerCount; ++i) {
    const std::int32_t m = designCase.layer(i).materialNo;
    // Group 0 means no caption; any other group's caption goes above the row. The report asks
    // reportCaptionGroup instead, so captions there are chosen separately.
    if (const int group = screenCaptionGroup(m); group != 0) {
      console.writeLine(materials.caption(group));
    }
    const Material& material = materials.at(m);
    console.writeLines(kPropertiesRow, {i, material.name, material.density,
                                        conductivityUnder(material, designCase.conditions),
                                        assimilationUnder(material, designCase.conditions)});
  }
}

// The change loop of the properties table: one layer at a time, from the list shown again.
void confirmMaterials(DesignCase& designCase, MaterialTable& materials, Console& console,
                      DataFiles& files) {
  // Kept between rounds: after a change to layer 3, a lone comma at the next question means 3
  // again. In the first round it is 0, which is refused.
  std::int32_t layer = 0;
  for (;;) {
    showPropertiesTable(designCase, materials, console);
    // The table is drawn again before each question, so the student confirms the material just
    // entered.
    if (console.askChange() == 0) return;
    console.writeLines(kWhichLayer);
    layer = readNumberUpTo(console, designCase.layerCount, layer,
                           promptQuestion(console, kWhichLayer));
    console.clearScreen();
    presentMaterials(materials, console, files);
    askMaterial(designCase, console, layer);
  }
}

void writeMaterialRows(const DesignCase& designCase, const MaterialTable& materials,
                       ReportFile& report) {
  for (std::int32_t i = 1; i <= designCase.layerCount; ++i) {
    const std::int32_t m = designCase.layer(i).materialNo;
    if (const int group = reportCaptionGroup(m); group != 0) {
      writeMaterialsCaption(report, materials.caption(group));
    }
    writeMaterialRow(report, i, materials.at(m), designCase.conditions);
  }
}

// Step 6: zone, regime, conditions and the materials table framed by the template.
void writeMaterialsSection(const DesignCase& designCase, const MaterialTable& materials,
                           ReportFile& report, DataFiles& files) {
  const std::int16_t zone = designCase.region.humidityZone;
  const std::int16_t regime = designCase.room.humidityRegime;
  writeConditionsLines(report, zone, regime, designCase.conditions);
  // One template object serves both copies, since it remembers its place: the head lines come
  // first, the rows are written between, and the last call takes the next template line to close
  // the table.
  ReportTemplate frame(files, "BASE30", kMaterialsTemplateWidth);
  frame.copyLines(report, kMaterialsTemplateHeadLines);
  writeMaterialRows(designCase, materials, report);
  frame.copyLines(report);
}

}  // namespace

void selectLayers(DesignCase& designCase, MaterialTable& materials, Console& console,
                  ReportFile& report, DataFiles& files) {
  askLayerCount(designCase, console);
  showMaterialsList(materials, console, files);
  // Fixed once: a later change of a material leaves the conditions as they are.
  designCase.conditions =
      operatingConditions(designCase.room.humidityRegime, designCase.region.humidityZone);
  // Gives every layer a number from 1 to kCount, which the lookups in the properties table and the
  // report then use.
  for (std::int32_t i = 1; i <= designCase.layerCount; ++i) askMaterial(designCase, console, i);
  confirmMaterials(designCase, materials, console, files);
  writeMaterialsSection(designCase, materials, report, files);
}

}  // namespace varmikon
