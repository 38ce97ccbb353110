/*
 * Repeats a whole pass of list, number and echo until the change question gets 0, handing each
 * pass's number to the next, so that a lone comma then keeps it.
 */
#include "dialog/list_choice.h"

#include "dialog/numbered_choice.h"
#include "dialog/prompt_question.h"

namespace varmikon {
namespace {

// One pass: the list and the prompt, the number, the echo.
std::int32_t askNumber(Console& console, const ListChoice& choice, std::int32_t previous) {
  console.clearScreen();
  choice.present();
  console.writeLines(choice.prompt);
  const Question question{promptQuestion(console, choice.prompt).words,
                          [&](std::string_view refusal) {
                            // A refusal redraws through showList, not present, so the file is not
                            // read a second time and there is no pause.
                            console.clearScreen();
                            choice.showList();
                            console.writeLines(choice.prompt);
                            console.writeLine(refusal);
                          }};
  const std::int32_t number = readNumberUpTo(console, choice.count, previous, question);
  console.clearScreen();
  choice.echo(number);
  return number;
}

}  // namespace

std::int32_t chooseFromList(Console& console, const ListChoice& choice) {
  // 0 lies below the range, so a lone comma on the first pass is refused.
  std::int32_t number = 0;
  do {
    number = askNumber(console, choice, number);
  } while (console.askChange() != 0);
  return number;
}

}  // namespace varmikon
