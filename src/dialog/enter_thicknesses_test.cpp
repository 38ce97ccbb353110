#include "dialog/enter_thicknesses.h"

#include <gtest/gtest.h>

#include "codepage/cp866.h"
#include "dialog/testing/stage_world.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

// A design case of n layers with the given insulation layer, as the layer stage leaves it.
void layersOf(DesignCase& designCase, int n, int insulation) {
  designCase.layerCount = n;
  designCase.insulationLayer = insulation;
}

std::string echoLine(int layer, const std::string& thickness) {
  return " ТОЛЩИНА СЛОЯ " + std::to_string(layer) + " - " + thickness + " м ";
}

TEST(EnterThicknesses, InstructionBoxAndPauseMessagePositions) {
  StageWorld world({"", "0"});
  layersOf(world.designCase, 1, 1);
  enterThicknesses(world.designCase, world.console);
  const Screen& screen = world.terminal.screensAtReads.at(0);
  EXPECT_EQ(rowUtf8(screen, 3, 15, 71),
            "╔═══════════════════════════════════════════════════════╗");
  EXPECT_EQ(rowUtf8(screen, 4, 15, 71),
            "║               ▄▄▄▄▄▄▄ ВВЕДИТЕ : ▄▄▄▄▄▄▄               ║");
  EXPECT_EQ(rowUtf8(screen, 9, 15, 71),
            "║   НАЧАЛЬНАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ПРИНИМАЕТСЯ РАВНОЙ 0   ║");
  EXPECT_EQ(rowUtf8(screen, 11, 15, 71),
            "╚═══════════════════════════════════════════════════════╛");
  // Three empty lines after the box, then the message from column 22.
  EXPECT_EQ(rowUtf8(screen, 15), std::string(21, ' ') + "ДЛЯ ПРОДОЛЖЕНИЯ РАБОТЫ НАЖМИТЕ  ENTER" +
                                     std::string(22, ' '));
  EXPECT_EQ(screen.cursorRow(), 16);
}

TEST(EnterThicknesses, SingleLayerShowsTheBoxAndThePauseOnly) {
  StageWorld world({""});
  layersOf(world.designCase, 1, 1);
  enterThicknesses(world.designCase, world.console);
  EXPECT_EQ(world.reads(), 1u);
  EXPECT_EQ(world.designCase.layer(1).thickness, 0.0f);
}

TEST(EnterThicknesses, ThreeLayersAskOnlyLayers1And3AndEchoTheInsulationAsZero) {
  StageWorld world({"", "0.12", "0.38", "0"});
  layersOf(world.designCase, 3, 2);
  world.designCase.layer(2).thickness = 0.5f;  // whatever stood there before
  enterThicknesses(world.designCase, world.console);
  ASSERT_EQ(world.reads(), 4u);
  // The pause answer is typed on row 16; the pause left a line open, so the first prompt
  // comes after the empty row 17.
  EXPECT_EQ(world.rowAtRead(1, 17), std::string(80, ' '));
  EXPECT_EQ(world.rowAtRead(1, 18, 15, 38), "*?* ТОЛЩИНА СЛОЯ 1 [ м ]");
  EXPECT_EQ(world.rowAtRead(2, 20, 15, 38), "*?* ТОЛЩИНА СЛОЯ 3 [ м ]");
  EXPECT_EQ(world.rowAtRead(3, 10, 15, 40), echoLine(1, "  .12"));
  EXPECT_EQ(world.rowAtRead(3, 11, 15, 40), echoLine(2, "  .00"));
  EXPECT_EQ(world.rowAtRead(3, 12, 15, 40), echoLine(3, "  .38"));
  EXPECT_EQ(world.rowAtRead(3, 9), std::string(80, ' '));
  EXPECT_EQ(world.designCase.layer(1).thickness, 0.12f);
  EXPECT_EQ(world.designCase.layer(2).thickness, 0.0f);
  EXPECT_EQ(world.designCase.layer(3).thickness, 0.38f);
}

// What one answer at a thickness prompt does: read as a thickness, or refused with a line.
struct ThicknessAnswer {
  const char* typed;
  float thickness;      // accepted value; 0 when refused
  const char* refusal;  // the refusal line, or nullptr
};

const char* const kFraction = "*!* ДРОБНУЮ ЧАСТЬ ОТДЕЛЯЙТЕ ТОЧКОЙ: 0.12";
const char* const kRange = "*!* ТОЛЩИНА СЛОЯ - ОТ 0 ДО 3 м (120 мм = 0.12 м)";

class ThicknessAnswers : public testing::TestWithParam<ThicknessAnswer> {};

// Two layers, the insulation second: the first layer's thickness is the one asked. A
// refused answer is followed by .25, which the prompt asked again takes.
TEST_P(ThicknessAnswers, AtTheFirstEntry) {
  const ThicknessAnswer& c = GetParam();
  std::vector<std::string> script = {"", c.typed};
  if (c.refusal) script.push_back("0.25");
  script.push_back("0");
  StageWorld world(script);
  layersOf(world.designCase, 2, 2);
  enterThicknesses(world.designCase, world.console);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  EXPECT_FLOAT_EQ(world.designCase.layer(1).thickness, c.refusal ? 0.25f : c.thickness);
  if (!c.refusal) return;
  // The answer on row 19, the refusal under it, the same prompt again below.
  ASSERT_EQ(world.reads(), 4u);
  EXPECT_EQ(world.rowAtRead(2, 19, 1, static_cast<int>(std::string(c.typed).size())), c.typed);
  EXPECT_EQ(world.rowAtRead(2, 20, 10, 9 + static_cast<int>(cp(c.refusal).size())), c.refusal);
  EXPECT_EQ(world.rowAtRead(2, 21, 15, 38), "*?* ТОЛЩИНА СЛОЯ 1 [ м ]");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThicknessAnswers,
    testing::Values(ThicknessAnswer{"0,12", 0, kFraction}, ThicknessAnswer{"1,5", 0, kFraction},
                    ThicknessAnswer{"24,7", 0, kFraction},
                    // A lone comma keeps the 0 the layer starts with, refused like any 0.
                    ThicknessAnswer{",5", 0, kRange},
                    // A comma before a blank or at the end still ends the value.
                    ThicknessAnswer{"5, 3", 0, kRange}, ThicknessAnswer{"5,", 0, kRange},
                    ThicknessAnswer{"0", 0, kRange}, ThicknessAnswer{"-0.38", 0, kRange},
                    ThicknessAnswer{"3", 3.0f, nullptr}, ThicknessAnswer{"3.01", 0, kRange},
                    ThicknessAnswer{"120", 0, kRange}, ThicknessAnswer{"1d2", 0, kRange},
                    ThicknessAnswer{"0.12", 0.12f, nullptr}, ThicknessAnswer{"0,", 0, kRange},
                    ThicknessAnswer{"1, 5", 1.0f, nullptr}));

TEST(EnterThicknesses, NewThicknessInTheChangeLoopIsRefusedOutsideTheRangeToo) {
  StageWorld world({"", "0.25", "1", "1", "250", "0.3", "0"});
  layersOf(world.designCase, 2, 2);
  enterThicknesses(world.designCase, world.console);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  EXPECT_FLOAT_EQ(world.designCase.layer(1).thickness, 0.3f);
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(5), kRange), 0);
}

TEST(EnterThicknesses, InsulationLayerNamedInTheChangeLoopIsRefusedAndAskedAgain) {
  // Three layers, the insulation second; "2" is refused, then layer 3 gets .1 m.
  StageWorld world({"", "0.25", "0.38", "1", "2", "3", "0.1", "0"});
  layersOf(world.designCase, 3, 2);
  enterThicknesses(world.designCase, world.console);
  ASSERT_EQ(world.reads(), 8u);
  const Screen& again = world.terminal.screensAtReads.at(5);  // the layer asked again
  const int refusal =
      rowHolding(again, "*!* СЛОЙ 2 - УТЕПЛИТЕЛЬ, ЕГО ТОЛЩИНУ РАССЧИТЫВАЕТ ПРОГРАММА");
  ASSERT_GT(refusal, 0);
  EXPECT_EQ(rowUtf8(again, refusal + 2, 10, 68),
            "*?* ТОЛЩИНУ КАКОГО СЛОЯ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР");
  EXPECT_EQ(world.designCase.layer(2).thickness, 0.0f);
  EXPECT_EQ(world.designCase.layer(3).thickness, 0.1f);
  EXPECT_EQ(world.rowAtRead(7, 11, 15, 40), echoLine(2, "  .00"));
}

class EnterThicknessesChange : public testing::TestWithParam<std::string> {};

TEST_P(EnterThicknessesChange, AnyAnswerButZeroAsksForALayer) {
  StageWorld world({"", "0.2", "0.3", GetParam(), "3", "0.45", "0"});
  layersOf(world.designCase, 3, 1);
  enterThicknesses(world.designCase, world.console);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  EXPECT_EQ(world.designCase.layer(2).thickness, 0.2f);
  EXPECT_EQ(world.designCase.layer(3).thickness, 0.45f);
  EXPECT_EQ(world.rowAtRead(6, 12, 15, 40), echoLine(3, "  .45"));
}

INSTANTIATE_TEST_SUITE_P(Answers, EnterThicknessesChange, testing::Values("1", "2", "-1"));

TEST(EnterThicknesses, LayerNumberOutsideTheLayersIsRefusedAndAskedAgain) {
  StageWorld world({"", "0.2", "0.3", "1", "0", "4", "2", "0.5", "0"});
  layersOf(world.designCase, 3, 1);
  enterThicknesses(world.designCase, world.console);
  EXPECT_EQ(world.terminal.answersLeft(), 0u);
  EXPECT_EQ(world.designCase.layer(2).thickness, 0.5f);
  EXPECT_EQ(world.designCase.layer(3).thickness, 0.3f);
  const Screen& third = world.terminal.screensAtReads.at(6);  // the number asked a third time
  const int message = rowHolding(third, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 3");
  ASSERT_GT(message, 0);
  EXPECT_EQ(rowUtf8(third, message, 10, 12), "*!*");
  EXPECT_EQ(rowUtf8(third, message + 2, 10, 68),
            "*?* ТОЛЩИНУ КАКОГО СЛОЯ ВЫ ХОТИТЕ ИЗМЕНИТЬ ?  ВВЕДИТЕ НОМЕР");
}

TEST(EnterThicknesses, TenLayersShowTheTenthAsAnAsterisk) {
  std::vector<std::string> answers = {""};
  for (int i = 1; i <= 9; ++i) answers.push_back("0." + std::to_string(i));
  answers.push_back("0");
  StageWorld world(answers);
  layersOf(world.designCase, 10, 10);
  enterThicknesses(world.designCase, world.console);
  ASSERT_EQ(world.reads(), 11u);
  EXPECT_NE(rowHolding(world.terminal.screensAtReads.at(9), "*?* ТОЛЩИНА СЛОЯ 9 [ м ]"), 0);
  const Screen& echo = world.terminal.screensAtReads.at(10);
  EXPECT_EQ(rowHolding(echo, "СЛОЯ 1 -   .10"), rowHolding(echo, "СЛОЯ 9 -   .90") - 8);
  EXPECT_EQ(rowHolding(echo, "СЛОЯ * -   .00"), rowHolding(echo, "СЛОЯ 9 -   .90") + 1);
}

// The program's own messages say 10 where the screen's one-column field shows "*".
TEST(EnterThicknesses, TenthLayerIsNamedAs10InTheMessages) {
  std::vector<std::string> answers = {""};
  for (int i = 1; i <= 9; ++i) answers.push_back("0." + std::to_string(i));
  for (const char* change : {"1", "10", "1"}) answers.push_back(change);
  answers.push_back("0.5");
  answers.push_back("0");
  StageWorld world(answers);
  layersOf(world.designCase, 10, 10);
  enterThicknesses(world.designCase, world.console);
  const Screen& again = world.terminal.screensAtReads.at(12);  // the layer asked again
  EXPECT_NE(rowHolding(again, "*!* СЛОЙ 10 - УТЕПЛИТЕЛЬ, ЕГО ТОЛЩИНУ РАССЧИТЫВАЕТ ПРОГРАММА"), 0);
  EXPECT_FLOAT_EQ(world.designCase.layer(1).thickness, 0.5f);
}

TEST(EnterThicknesses, ErrorAtTheTenthLayersThicknessNamesLayer10) {
  std::vector<std::string> answers = {""};
  for (int i = 2; i <= 9; ++i) answers.push_back("0." + std::to_string(i));
  answers.push_back("да");
  StageWorld world(answers);
  layersOf(world.designCase, 10, 1);
  try {
    enterThicknesses(world.designCase, world.console);
    ADD_FAILURE() << "the run went on";
  } catch (const RunEnd& end) {
    const std::string line = cp866ToUtf8(end.message());
    EXPECT_NE(line.find("ТОЛЩИНА СЛОЯ 10 [ м ]"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace varmikon
