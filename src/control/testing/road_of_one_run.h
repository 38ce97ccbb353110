#pragma once
// The answers of one complete run on the shipped data: a three-layer wall in Gorky
// (region 12), a living room of a multi-storey house (room 2), insulation layer 2.

#include <string>
#include <vector>

namespace varmikon {

// One answer of the road, what it answers, and how many report lines stand before it.
struct RoadAnswer {
  enum class Kind { Pause, Text, Whole, Real };
  const char* question;
  Kind kind;
  std::string line;  // UTF-8, as typed
  int reportLinesBefore;
};

const std::vector<RoadAnswer>& roadOfOneRun();
// The answers as lines of standard input, from the first answer up to (not including)
// `count`, or all of them.
std::string roadAnswers(size_t count = static_cast<size_t>(-1));
// Lines of the complete report of the road.
constexpr int kRoadReportLines = 132;

}  // namespace varmikon
