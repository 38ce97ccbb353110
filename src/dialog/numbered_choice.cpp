#include "dialog/numbered_choice.h"

namespace varmikon {
namespace {

// The one message for a number without a record or a meaning, by the width of the highest.
const LineFormat kNoSuchNumberUpTo9(R"(10X, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО ", I1)");
const LineFormat kNoSuchNumberUpTo99(R"(10X, "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО ", I2)");

}  // namespace

void showNoSuchNumber(Console& console, int highest) {
  console.writeLines(highest < 10 ? kNoSuchNumberUpTo9 : kNoSuchNumberUpTo99,
                     {static_cast<std::int32_t>(highest)});
}

std::int32_t readNumberUpTo(Console& console, int highest, std::int32_t previous,
                            const std::function<void()>& askAgain) {
  for (;;) {
    std::int32_t number = previous;
    console.readNumber(number);
    if (number >= 1 && number <= highest) return number;
    showNoSuchNumber(console, highest);
    askAgain();
  }
}

}  // namespace varmikon
