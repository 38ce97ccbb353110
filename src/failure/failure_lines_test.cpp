/*
 * Compares the Russian wording of failure lines, byte for byte, with expected text written here in
 * UTF-8. Each expected string passes through cp() before the comparison, because the functions
 * return code page 866. Two tests walk tables of cases and one checks a whole error line; they
 * share no state and can run in any order.
 */
#include "failure/failure_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

struct ProblemWords {
  NumberProblem problem;
  // Kept unconverted so that a failed case can print it legibly in a UTF-8 log.
  const char* words;  // UTF-8
};

TEST(FailureLines, EveryNumberProblemHasItsWords) {
  using P = NumberProblem;
  // A new NumberProblem needs its own row, since the loop runs over this table and not over the
  // enumeration.
  const ProblemWords cases[] = {
      {P::None, ""},
      {P::NotAWholeNumber, "не целое число"},
      {P::NotANumber, "не число"},
      {P::WholeNumberOutOfRange, "целое число вне допустимых пределов"},
      {P::NumberOutOfRange, "число вне допустимых пределов"},
      {P::SignWithoutDigits, "знак без цифр"},
      {P::ExponentWithoutDigits, "порядок без цифр"},
      {P::WholeNumberBadRepeatCount, "не целое число (неверный множитель повторения)"},
      {P::NumberBadRepeatCount, "не число (неверный множитель повторения)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(failure_lines::numberProblem(c.problem), cp(c.words)) << c.words;
  }
}

TEST(FailureLines, BadFieldOfADataFileNamesItsColumnsAndWhy) {
  // The reason is composed first and passed in as text; columns 33 and 35 are both inclusive, so
  // the field is three characters wide.
  EXPECT_EQ(failure_lines::dataFileBadField(
                "BASE1", 20, 33, 35, failure_lines::numberProblem(NumberProblem::NotANumber)),
            cp("varmikon: файл данных BASE1, строка 20, колонки 33-35: не число"));
}

TEST(FailureLines, TheCheckNamesItsDifferencesInItsOwnWords) {
  using namespace failure_lines;
  // The labels are built as the table is initialised; layer numbers appear as passed, so 3 gives
  // "слой 3".
  const std::pair<std::string, const char*> cases[] = {
      {differenceNoLine(), "нет"},
      {differenceNoRow(), "нет строки"},
      {differenceSurfaceRow("0.12"), "строка таблицы температур AD = 0.12"},
      {differenceSurfaceFigure("TPOV", "0.12"), "TPOV (AD = 0.12)"},
      {differenceLayerCount(), "число слоев"},
      {differenceLayerMaterial(3), "слой 3: материал"},
      {differenceInsulationThickness(2), "AD (слой 2)"},
      {differenceEconomicResistance(), "Rэк"},
      {differenceStoppedAtDegreeDays(), "остановка: GSOT вне таблиц"},
      {differenceCityRow(), "строка города"},
      {differenceRoomRow(), "строка помещения"},
      {differenceBuildingType(), "тип здания"},
      {differenceLayerMaterialRow(10), "материал слоя 10"},
      {differenceNotInData("BASE1"), "нет в BASE1"},
      {differenceOtherTypeInData("BASE2"), "не того типа в BASE2"}};
  // EXPECT_EQ lets the loop continue after a mismatch, so one run shows every wrong label.
  for (const auto& [label, words] : cases) EXPECT_EQ(label, cp(words)) << words;
}

}  // namespace
}  // namespace varmikon
