#include "dialog/numbered_choice.h"

#include "dialog/prompt_question.h"

namespace varmikon {
namespace {

// The one message for a number without a record or a meaning, by the width of the highest.
const LineFormat kNoSuchNumberUpTo9(
    R"(10X, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО ", I1)"_format);
const LineFormat kNoSuchNumberUpTo99(
    R"(10X, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО ", I2)"_format);

}  // namespace

std::string noSuchNumberLine(int highest) {
  return refusalLine(highest < 10 ? kNoSuchNumberUpTo9 : kNoSuchNumberUpTo99,
                     {static_cast<std::int32_t>(highest)});
}

std::int32_t readNumberUpTo(Console& console, int highest, std::int32_t previous,
                            const Question& question, const NumberRefusal& refusalOf) {
  for (;;) {
    std::int32_t number = previous;
    console.readNumber(number, question);
    std::string refusal;
    if (number < 1 || number > highest) {
      refusal = noSuchNumberLine(highest);
    } else if (refusalOf) {
      refusal = refusalOf(number);
    }
    if (refusal.empty()) return number;
    console.refuse(refusal, question);
  }
}

}  // namespace varmikon
