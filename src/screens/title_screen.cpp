#include "screens/title_screen.h"

#include <string_view>

#include "codepage/cp866.h"
#include "screens/positioned_text.h"
#include "screens/version_line.h"

namespace varmikon {
namespace {

constexpr PositionedText kHeading[] = {
    {3, 29, 10, "КАФЕДРА АРХИТЕКТУРЫ КРОЗ"},
    {5, 36, 13, "ПРОГРАММА"},
    {7, 18, 15, "═════════════════════════════════════════════"},
};

// VARMIKON in the dark-shade glyph, each letter four or five columns wide, in light blue,
// light cyan, light blue, two rows each. The top row is one column shorter than the others.
constexpr PositionedText kName[] = {
    {9, 18, 9, "▓   ▓   ▓   ▓▓▓  ▓   ▓ ▓▓▓▓ ▓  ▓  ▓▓▓  ▓   ▓"},
    {10, 18, 9, "▓   ▓  ▓ ▓  ▓  ▓ ▓▓ ▓▓  ▓▓  ▓ ▓  ▓   ▓ ▓▓  ▓ "},
    {11, 18, 11, "▓   ▓ ▓   ▓ ▓  ▓ ▓ ▓ ▓  ▓▓  ▓▓   ▓   ▓ ▓ ▓ ▓ "},
    {12, 18, 11, " ▓ ▓  ▓▓▓▓▓ ▓▓▓  ▓   ▓  ▓▓  ▓▓   ▓   ▓ ▓ ▓ ▓ "},
    {13, 18, 9, " ▓ ▓  ▓   ▓ ▓ ▓  ▓   ▓  ▓▓  ▓ ▓  ▓   ▓ ▓  ▓▓ "},
    {14, 18, 9, "  ▓   ▓   ▓ ▓  ▓ ▓   ▓ ▓▓▓▓ ▓  ▓  ▓▓▓  ▓   ▓ "},
};

constexpr PositionedText kSubject[] = {
    {16, 18, 15, "═════════════════════════════════════════════"},
    // The two halves leave column 40 unwritten between them.
    {18, 16, 13, "ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ "},
    {18, 41, 13, " ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ"},
    {20, 5, 10, "УЧЕБНАЯ ПРОГРАММА КАФЕДРЫ АРХИТЕКТУРЫ"},
};

// Black on a light grey bar; the background value 15 shows as 7.
constexpr int kVersionBackground = 15;
constexpr int kVersionRow = 22;
constexpr int kVersionColumn = 42;
constexpr int kVersionColor = 0;
constexpr int kVersionLead = 10;
constexpr int kVersionWidth = 37;
constexpr PositionedText kVersion{kVersionRow, kVersionColumn, kVersionColor,
                                  versionLineText(kVersionLead, kVersionWidth).view()};

// The two H are Latin letters.
constexpr std::string_view kStartMessage = R"(    ДЛЯ HАЧАЛА РАБОТЫ HАЖМИТЕ КЛАВИШУ "ENTER")";

}  // namespace

void showTitleScreen(Console& console) {
  console.clearScreen();
  for (const auto& text : kHeading) placeText(console, text);
  for (const auto& text : kName) placeText(console, text);
  for (const auto& text : kSubject) placeText(console, text);
  console.setBackColor(kVersionBackground);
  placeText(console, kVersion);
  // The pause message's line end falls on row 25 and moves the whole screen up one row.
  console.writeLines(kTwoLinesDown);
  console.pause(cp(kStartMessage));
}

}  // namespace varmikon
