#include "dialog/select_region.h"

#include "dialog/numbered_choice.h"
#include "dialog/report_template.h"

namespace varmikon {
namespace {

const LineFormat kPrompt(R"(18X, " *?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА")");
const LineFormat kEcho(R"(/, /, /, /, /, /, /, /, /, 16X, " РАЙОН СТРОИТЕЛЬСТВА - ГОРОД  ", A21)");

// One pass: the list read afresh, the number asked and the city echoed.
std::int32_t askRegion(RegionTable& regions, Console& console, DataFiles& files,
                       std::int32_t previous) {
  console.clearScreen();
  loadRegions(regions, console, files);
  console.writeLines(kPrompt);
  const std::int32_t number = readNumberUpTo(console, RegionTable::kCount, previous,
                                             [&] { console.writeLines(kPrompt); });
  console.clearScreen();
  console.writeLines(kEcho, {regions.at(number).name});
  return number;
}

// The region table of the report: the template's head, the region's row, its closing line.
void writeRegionSection(const Region& region, ReportFile& report, DataFiles& files) {
  ReportTemplate frame(files, "BASE10", kRegionTemplateWidth);
  frame.copyLines(report, kRegionTemplateHeadLines);
  report.writeLines(kRegionReportRow, {region.name, region.outdoorValue1, region.outdoorValue2,
                                       region.designOutdoorTemp, region.heatingPeriodTemp,
                                       region.heatingPeriodDays, region.humidityZone});
  frame.copyLines(report);
}

}  // namespace

void selectRegion(DesignCase& designCase, RegionTable& regions, Console& console, ReportFile& report,
                  DataFiles& files) {
  std::int32_t number = 0;
  do {
    number = askRegion(regions, console, files, number);
  } while (console.askChange() != 0);
  designCase.region = regions.at(number);
  writeRegionSection(designCase.region, report, files);
}

}  // namespace varmikon
