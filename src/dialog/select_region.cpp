/*
 * Lets the user choose a region until the choice is accepted, then stores it and writes its report
 * table. chooseFromList runs the dialogue through the callbacks given here, and nothing is stored
 * or reported before it returns.
 */
#include "dialog/select_region.h"

#include "dialog/list_choice.h"
#include "dialog/report_template.h"
#include "report/input_sections.h"
#include "screens/reference_lists.h"

namespace varmikon {
namespace {

const LineFormat kPrompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА")"_format);
// Nine slashes leave rows 1 to 9 empty and put the text on row 10.
const LineFormat kEcho(
    R"(/, /, /, /, /, /, /, /, /, 16X, " РАЙОН СТРОИТЕЛЬСТВА - ГОРОД  ", A21)"_format);

// The region table of the report: the template's head, the region's row, its closing line.
void writeRegionSection(const Region& region, ReportFile& report, DataFiles& files) {
  ReportTemplate frame(files, "BASE10", kRegionTemplateWidth);
  frame.copyLines(report, kRegionTemplateHeadLines);
  writeRegionRow(report, region);
  // The same frame goes on after the head lines it has already copied, so the region's row must be
  // written between the two calls.
  frame.copyLines(report);
}

}  // namespace

void selectRegion(DesignCase& designCase, RegionTable& regions, Console& console, ReportFile& report,
                  DataFiles& files) {
  const std::int32_t number = chooseFromList(
      console, ListChoice{[&] { presentRegions(regions, console, files); },
                          [&] { showRegionList(regions, console); }, kPrompt, RegionTable::kCount,
                          [&](std::int32_t chosen) {
                            console.writeLines(kEcho, {regions.at(chosen).name});
                          }});
  designCase.region = regions.at(number);
  writeRegionSection(designCase.region, report, files);
}

}  // namespace varmikon
