#include "dialog/enter_thicknesses.h"

#include <string>

#include "codepage/cp866.h"
#include "dialog/numbered_choice.h"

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
  15X, "╚═══════════════════════════════════════════════════════╛", /, /, /)");
const std::string kPauseMessage = cp("                     ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ  ENTER");

const LineFormat kThicknessPrompt(R"(15X, "*?* ТОЛЩИНА СЛОЯ ", I1, " [ м ]")");
const LineFormat kEchoLead(R"(/, /)");
const LineFormat kThicknessEcho(R"(15X, " ТОЛЩИНА СЛОЯ ", I1, " - ", F5.2, " м ")");
const LineFormat kWhichLayer(
    R"(/, 10X, "*?* ТОЛЩИНУ КАКОГО СЛОЯ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР")");

// The thickness of layer k typed at its prompt; a lone comma keeps the value it had.
void askThickness(DesignCase& designCase, Console& console, std::int32_t k) {
  console.writeLines(kThicknessPrompt, {k});
  console.readNumber(designCase.layer(k).thickness);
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

// One change: which layer, and its new thickness.
void changeThickness(DesignCase& designCase, Console& console, std::int32_t& layer) {
  console.writeLines(kWhichLayer);
  layer = readNumberUpTo(console, designCase.layerCount, layer,
                         [&] { console.writeLines(kWhichLayer); });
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
