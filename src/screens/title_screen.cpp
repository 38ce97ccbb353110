#include "screens/title_screen.h"

#include <array>
#include <string>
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

// VARMIKON in the dark-shade glyph, each letter four or five columns wide. The top row is
// one column shorter than the others.
constexpr int kNameRow = 9;
constexpr int kNameColumn = 18;
constexpr std::array<std::string_view, 6> kNameRows = {
    "▓   ▓   ▓   ▓▓▓  ▓   ▓ ▓▓▓▓ ▓  ▓  ▓▓▓  ▓   ▓",
    "▓   ▓  ▓ ▓  ▓  ▓ ▓▓ ▓▓  ▓▓  ▓ ▓  ▓   ▓ ▓▓  ▓ ",
    "▓   ▓ ▓   ▓ ▓  ▓ ▓ ▓ ▓  ▓▓  ▓▓   ▓   ▓ ▓ ▓ ▓ ",
    " ▓ ▓  ▓▓▓▓▓ ▓▓▓  ▓   ▓  ▓▓  ▓▓   ▓   ▓ ▓ ▓ ▓ ",
    " ▓ ▓  ▓   ▓ ▓ ▓  ▓   ▓  ▓▓  ▓ ▓  ▓   ▓ ▓  ▓▓ ",
    "  ▓   ▓   ▓ ▓  ▓ ▓   ▓ ▓▓▓▓ ▓  ▓  ▓▓▓  ▓   ▓ ",
};
// Light blue, light cyan, light blue, two rows each.
constexpr std::array<int, 6> kNameColors = {9, 9, 11, 11, 9, 9};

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

// The two H are Latin letters.
constexpr std::string_view kStartMessage = R"(    ДЛЯ HАЧАЛА РАБОТЫ HАЖМИТЕ КЛАВИШУ "ENTER")";

void drawProgramName(Console& console) {
  for (size_t i = 0; i < kNameRows.size(); ++i) {
    placeText(console, {kNameRow + static_cast<int>(i), kNameColumn, kNameColors[i], kNameRows[i]});
  }
}

}  // namespace

void showTitleScreen(Console& console) {
  console.clearScreen();
  for (const auto& text : kHeading) placeText(console, text);
  drawProgramName(console);
  for (const auto& text : kSubject) placeText(console, text);
  console.setBackColor(kVersionBackground);
  const std::string version = versionLine(kVersionLead, kVersionWidth);
  placeText(console, {kVersionRow, kVersionColumn, kVersionColor, version});
  // The pause message's line end falls on row 25 and moves the whole screen up one row.
  console.writeLines(kTwoLinesDown);
  console.pause(cp(kStartMessage));
}

}  // namespace varmikon
