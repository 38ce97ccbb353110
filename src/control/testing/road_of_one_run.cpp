#include "control/testing/road_of_one_run.h"

namespace varmikon {

// The report lines before each answer follow from the sections: the banner (29 lines)
// after the third title pause; the student line and the title (1 each); the region section
// (15 head lines, the row, the closing line); the room section (an empty line and the
// building type, 10 head lines, the row, the closing line); the element and DT (an empty
// line and 2); the materials section (an empty line, zone, regime, conditions, 7 head
// lines, the rows of bricks and wool each under its caption, the mortar row, the foot).
const std::vector<RoadAnswer>& roadOfOneRun() {
  using K = RoadAnswer::Kind;
  static const std::vector<RoadAnswer> road = {
      {"title screen pause", K::Pause, "", 0},
      {"introduction screen pause", K::Pause, "", 0},
      {"notice screen pause", K::Pause, "", 0},
      {"region list pause", K::Pause, "", 29},
      {"room list pause", K::Pause, "", 29},
      {"materials page 1 pause", K::Pause, "", 29},
      {"materials page 2 pause", K::Pause, "", 29},
      {"materials page 3 pause", K::Pause, "", 29},
      {"materials page 4 pause", K::Pause, "", 29},
      {"student line", K::Text, "Иванов И.И., АФ, 3 курс, гр. 31", 29},
      {"assignment title", K::Text, "Наружная стена из кирпича с утеплителем", 30},
      {"title change", K::Whole, "0", 30},
      {"region list pause in the stage", K::Pause, "", 31},
      {"region number", K::Whole, "12", 31},
      {"region change", K::Whole, "0", 31},
      {"room list pause in the stage", K::Pause, "", 48},
      {"room number", K::Whole, "2", 48},
      {"room change", K::Whole, "0", 48},
      {"construction type", K::Whole, "1", 62},
      {"construction type change", K::Whole, "0", 62},
      {"layer count", K::Whole, "3", 65},
      {"insulation layer", K::Whole, "2", 65},
      {"layer count change", K::Whole, "0", 65},
      {"materials page 1 pause in the stage", K::Pause, "", 65},
      {"materials page 2 pause in the stage", K::Pause, "", 65},
      {"materials page 3 pause in the stage", K::Pause, "", 65},
      {"materials page 4 pause in the stage", K::Pause, "", 65},
      {"materials list again", K::Whole, "0", 65},
      {"material of layer 1", K::Whole, "11", 65},
      {"material of layer 2", K::Whole, "28", 65},
      {"material of layer 3", K::Whole, "8", 65},
      {"materials change", K::Whole, "0", 65},
      {"thickness box pause", K::Pause, "", 82},
      {"thickness of layer 1", K::Real, "0.38", 82},
      {"thickness of layer 3", K::Real, "0.02", 82},
      {"thickness change", K::Whole, "0", 82},
      {"closing screen pause", K::Pause, "", kRoadReportLines},
  };
  return road;
}

std::string roadAnswers(size_t count) {
  std::string text;
  const auto& road = roadOfOneRun();
  for (size_t i = 0; i < road.size() && i < count; ++i) text += road[i].line + "\n";
  return text;
}

}  // namespace varmikon
