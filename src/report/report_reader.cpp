#include "report/report_reader.h"

#include <optional>

#include "model/design_case.h"
#include "notation/format_match.h"
#include "report/report_banner.h"
#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The report ran out of lines before the section it was in was whole.
struct ReportEnded {};

// Walks the lines of a report, one line format after another.
class ReportCursor {
 public:
  explicit ReportCursor(std::span<const std::string> lines) : lines_(lines) {}

  // The fields of the next lines, which must be what the format writes.
  // The next line's fields into the record, by the line's schema.
  template <typename Record>
  void take(const RowSchema<Record>& schema, Record& record) {
    schema.fill(record, take(schema.format()));
  }

  std::vector<std::string> take(const LineFormat& format) {
    if (auto fields = tryTake(format)) return *fields;
    if (remaining() < lineCountOf(format)) throw ReportEnded{};
    throw NotAReport(lineNumber());
  }

  std::optional<std::vector<std::string>> tryTake(const LineFormat& format) {
    auto fields = matchLines(format, lines_.subspan(at_));
    if (fields) at_ += lineCountOf(format);
    return fields;
  }

  // A line copied from a template: ten blanks and exactly `width` characters.
  void takeTemplateLines(size_t width, int count = 1) {
    const LineFormat format = templateLineFormat(width);
    for (int i = 0; i < count; ++i) take(format);
  }

  // Whether the next lines, without taking them, are what the format writes.
  bool ahead(const LineFormat& format, size_t skip = 0) const {
    return skip <= remaining() && matchLines(format, lines_.subspan(at_ + skip)).has_value();
  }

  bool atEnd() const { return at_ == lines_.size(); }
  int lineNumber() const { return static_cast<int>(at_) + 1; }

 private:
  size_t remaining() const { return lines_.size() - at_; }

  std::span<const std::string> lines_;
  size_t at_ = 0;
};

void readRegionTable(ReportCursor& cursor, RecordedReport& report) {
  cursor.takeTemplateLines(kRegionTemplateWidth, kRegionTemplateHeadLines);
  cursor.take(kRegionRowSchema, report);
  cursor.takeTemplateLines(kRegionTemplateWidth);
}

void readRoomTable(ReportCursor& cursor, RecordedReport& report) {
  for (size_t type = 1; type <= kBuildingTypeLines.size() && report.buildingType == 0; ++type) {
    if (cursor.tryTake(kBuildingTypeLines[type - 1])) report.buildingType = static_cast<int>(type);
  }
  if (report.buildingType == 0) cursor.take(kBuildingTypeLines[0]);  // ends or is no report
  cursor.takeTemplateLines(kRoomTemplateWidth, kRoomTemplateHeadLines);
  cursor.take(kRoomRowSchema, report);
  cursor.takeTemplateLines(kRoomTemplateWidth);
}

void readConstructionType(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kElementLineSchema, report);
  for (int type = 1; type <= kConstructionTypes; ++type) {
    if (report.elementName == elementNameOf(type)) report.constructionType = type;
  }
  if (report.constructionType == 0) throw NotAReport(cursor.lineNumber() - 1);
  cursor.take(kDtLineSchema, report);
}

// A caption stands in the table as a template line does; it is told from the table's last
// line by the row that follows it. A row itself has the shape of a template line too.
void readMaterialsTable(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kZoneLineSchema, report);
  cursor.take(kRegimeLineSchema, report);
  cursor.take(kConditionsLineSchema, report);
  cursor.takeTemplateLines(kMaterialsTemplateWidth, kMaterialsTemplateHeadLines);
  for (;;) {
    if (!cursor.ahead(kMaterialReportRow) && cursor.ahead(kMaterialReportRow, 1)) {
      cursor.take(kMaterialsTemplateLine);
    }
    const auto row = cursor.tryTake(kMaterialReportRow);
    if (!row) break;
    // The layer list has ten places; the program never writes more rows.
    if (report.materials.size() == DesignCase::kMaxLayers)
      throw NotAReport(cursor.lineNumber() - 1);
    report.materials.push_back(kMaterialRowSchema.read(*row));
  }
  cursor.takeTemplateLines(kMaterialsTemplateWidth);
}

void readSurfaceTable(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kResultsBanner);
  cursor.take(kSanitaryHeading);
  cursor.take(kSurfaceHeading);
  while (const auto row = cursor.tryTake(kSurfaceRow)) {
    report.surfaceRows.push_back(kSurfaceRowSchema.read(*row));
  }
  cursor.take(kSurfaceBottom);
}

void readLayerTable(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kLayerTableHead);
  for (;;) {
    PrintedLayer layer;
    if (!cursor.ahead(kLayerTableRow) && cursor.ahead(kLayerTableRow, 1)) {
      cursor.take(kLayerCaptionSchema, layer);
    }
    const auto row = cursor.tryTake(kLayerTableRow);
    if (!row) break;
    if (report.layers.size() == DesignCase::kMaxLayers) throw NotAReport(cursor.lineNumber() - 1);
    kLayerRowSchema.fill(layer, *row);
    report.layers.push_back(layer);
  }
  cursor.take(kLayerTableBottom);
}

void readSanitaryResults(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kSanitaryResultsSchema<RR>, report);
}

void readHeatingPeriod(ReportCursor& cursor, RecordedReport& report) {
  cursor.take(kEconomicHeading);
  cursor.take(kHeatingPeriodSchema<RR>, report);
}

// Each step reads one section and marks it read; a report that ends inside a section
// keeps the sections before it.
void readInputSections(ReportCursor& cursor, RecordedReport& report) {
  const auto done = [&report](ReportSection section) { report.lastSection = section; };
  // Every report opens with the banner whole: the run writes it before any question.
  if (!cursor.tryTake(reportBannerFormat())) throw NotAReport(1);
  done(ReportSection::Banner);
  cursor.take(kStudentLineSchema, report);
  done(ReportSection::StudentLine);
  cursor.take(kAssignmentTitleSchema, report);
  done(ReportSection::AssignmentTitle);
  readRegionTable(cursor, report);
  done(ReportSection::RegionTable);
  readRoomTable(cursor, report);
  done(ReportSection::RoomTable);
  readConstructionType(cursor, report);
  done(ReportSection::ConstructionType);
  readMaterialsTable(cursor, report);
  done(ReportSection::MaterialsTable);
}

void readResultSections(ReportCursor& cursor, RecordedReport& report) {
  const auto done = [&report](ReportSection section) { report.lastSection = section; };
  readSurfaceTable(cursor, report);
  done(ReportSection::SurfaceTable);
  readLayerTable(cursor, report);
  done(ReportSection::LayerTable);
  readSanitaryResults(cursor, report);
  done(ReportSection::SanitaryResults);
  readHeatingPeriod(cursor, report);
  done(ReportSection::HeatingPeriod);
  cursor.take(kDegreeDaysSchema<RR>, report);
  done(ReportSection::DegreeDays);
  cursor.take(kEconomicResistanceSchema<RR>, report);
  done(ReportSection::EconomicResistance);
  cursor.take(kRecommendedThicknessSchema<RR>, report);
  done(ReportSection::RecommendedThickness);
}

// The sections, as far as the lines go; lines past the last section are no report's.
template <typename Reading>
RecordedReport readLines(std::span<const std::string> lines, RecordedReport report,
                         Reading reading) {
  ReportCursor cursor(lines);
  try {
    reading(cursor, report);
  } catch (const ReportEnded&) {
    return report;
  }
  if (!cursor.atEnd()) throw NotAReport(cursor.lineNumber());
  return report;
}

}  // namespace

std::vector<std::string> reportLinesOf(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

RecordedReport readReport(std::span<const std::string> lines) {
  return readLines(lines, RecordedReport{}, [](ReportCursor& cursor, RecordedReport& report) {
    readInputSections(cursor, report);
    readResultSections(cursor, report);
  });
}

}  // namespace varmikon
