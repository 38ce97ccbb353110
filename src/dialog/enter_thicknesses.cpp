#include "dialog/enter_thicknesses.h"

#include <string>

#include "codepage/cp866.h"
#include "dialog/numbered_choice.h"
#include "dialog/prompt_question.h"

namespace varmikon {
namespace {

const LineFormat kInstructionBox(R"(/, /,
  15X, "╔═══════════════════════════════════════════════════════╗", /,
  15X, "║               ▄▄▄▄▄▄▄ ВВЕДИТЕ : ▄▄▄▄▄▄▄               ║", /,
  15X, "║                                                       ║", /,
  15X, "║               ТОЛЩИНЫ СЛОЕВ КОНСТРУКЦИИ               ║", /,
  15X, "║               БЕЗ    УЧЕТА   УТЕПЛИТЕЛЯ               ║", /,
  15X, "║               -------------------------               ║", /,
  15X, "║   НАЧАЛЬНАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ПРИНИМАЕТСЯ РАВНОЙ 0   ║", /,
  15X, "║       И ВПОСЛЕДСТВИИ РАССЧИТЫВАЕТСЯ ПРОГРАММОЙ        ║", /,
  15X, "╚═══════════════════════════════════════════════════════╛", /, /, /)"_format);
const std::string kPauseMessage = cp("                     ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ  ENTER");

const LineFormat kThicknessPrompt(R"(15X, "*?* ТОЛЩИНА СЛОЯ ", I1, " [ м ]")"_format);
const LineFormat kEchoLead(R"(/, /)"_format);
const LineFormat kThicknessEcho(R"(15X, " ТОЛЩИНА СЛОЯ ", I1, " - ", F5.2, " м ")"_format);
const LineFormat kWhichLayer(
    R"(/, 10X, "*?* ТОЛЩИНУ КАКОГО СЛОЯ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР")"_format);

// A layer thinner than nothing, or thicker than any wall, is a slip: most often a
// thickness typed in millimetres or centimetres.
const LineFormat kThicknessRange(
    R"~(10X, "*!* ТОЛЩИНА СЛОЯ - ОТ 0 ДО 3 м (120 мм = 0.12 м)")~"_format);
constexpr float kThickestLayer = 3.0f;  // m
const LineFormat kInsulationIsComputed(
    R"(10X, "*!* СЛОЙ ", I1, " - УТЕПЛИТЕЛЬ, ЕГО ТОЛЩИНУ РАССЧИТЫВАЕТ ПРОГРАММА")"_format);
const LineFormat kInsulationIsComputedTenth(
    R"(10X, "*!* СЛОЙ ", I2, " - УТЕПЛИТЕЛЬ, ЕГО ТОЛЩИНУ РАССЧИТЫВАЕТ ПРОГРАММА")"_format);
// The prompt's question as an error line names it: the screen's one column shows layer 10
// as "*", the message says 10.
const LineFormat kThicknessQuestion(R"("*?* ТОЛЩИНА СЛОЯ ", I2, " [ м ]")"_format);

// The thickness of layer k typed at its prompt, above 0 and at most 3 m; a lone comma
// keeps the value it had, which at the first entry is 0 and refused like any 0.
void askThickness(DesignCase& designCase, Console& console, std::int32_t k) {
  console.writeLines(kThicknessPrompt, {k});
  Question question = promptQuestion(console, kThicknessPrompt, {k});
  question.words = questionWords(refusalLine(kThicknessQuestion, {k}));
  float& thickness = designCase.layer(k).thickness;
  for (;;) {
    float typed = thickness;
    console.readNumber(typed, question);
    if (typed > 0 && typed <= kThickestLayer) {
      thickness = typed;
      return;
    }
    console.refuse(refusalLine(kThicknessRange), question);
  }
}

// The insulation layer starts at 0: the calculation finds its thickness.
void askEveryThickness(DesignCase& designCase, Console& console) {
  for (std::int32_t i = 1; i <= designCase.layerCount; ++i) {
    if (i == designCase.insulationLayer) {
      designCase.layer(i).thickness = 0;
    } else {
      askThickness(designCase, console, i);
    }
  }
}

// Every layer's thickness, the insulation layer's included, on a cleared screen.
void showThicknesses(const DesignCase& designCase, Console& console) {
  console.clearScreen();
  for (int pass = 0; pass < 3; ++pass) console.writeLines(kEchoLead);
  for (std::int32_t i = 1; i <= designCase.layerCount; ++i) {
    console.writeLines(kThicknessEcho, {i, designCase.layer(i).thickness});
  }
}

// One change: which layer, and its new thickness. The insulation layer is not one to
// choose: the calculation starts it at 0 and finds its thickness.
void changeThickness(DesignCase& designCase, Console& console, std::int32_t& layer) {
  console.writeLines(kWhichLayer);
  const std::int32_t insulation = designCase.insulationLayer;
  layer = readNumberUpTo(console, designCase.layerCount, layer,
                         promptQuestion(console, kWhichLayer), [insulation](std::int32_t k) {
                           if (k != insulation) return std::string();
                           return refusalLine(k < 10 ? kInsulationIsComputed
                                                     : kInsulationIsComputedTenth,
                                              {k});
                         });
  askThickness(designCase, console, layer);
}

}  // namespace

void enterThicknesses(DesignCase& designCase, Console& console) {
  console.clearScreen();
  console.writeLines(kInstructionBox);
  console.pause(kPauseMessage);
  // A single layer is the insulation layer itself: nothing to ask.
  if (designCase.layerCount == 1) return;
  askEveryThickness(designCase, console);
  std::int32_t layer = 0;
  for (;;) {
    showThicknesses(designCase, console);
    if (console.askChange() == 0) return;
    changeThickness(designCase, console, layer);
  }
}

}  // namespace varmikon
