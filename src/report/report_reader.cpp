#include "report/report_reader.h"

#include <algorithm>
#include <optional>

#include "model/design_case.h"
#include "notation/bound_format.h"
#include "notation/format_match.h"
#include "report/report_banner.h"
#include "report/restored_lines.h"
#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The report ran out of lines before the section it was in was whole.
struct ReportEnded {};

// A line that shows the file is no report: ends the reading, which hands it back.
struct NoReport {
  ReportProblem problem;
};

[[noreturn]] void noReport(ReportFault fault, int lineNumber) {
  throw NoReport{{fault, lineNumber}};
}

// Walks the lines of a report, one line format after another. The lines of a converted
// report are read as restored for each format: the trailing blanks an editor stripped,
// the frames of code page 1251.
class ReportCursor {
 public:
  ReportCursor(std::span<const std::string> lines, Restoring restoring)
      : lines_(lines), restoring_(restoring) {}

  // The fields of the next lines, which must be what the format writes.
  // The next line's fields into the record, by the line's schema.
  template <typename Record>
  void take(const RowSchema<Record>& schema, Record& record) {
    schema.fill(record, take(schema.format()));
  }

  std::vector<std::string> take(const LineFormat& format) {
    if (auto fields = tryTake(format)) return *fields;
    if (remaining() < lineCountOf(format)) throw ReportEnded{};
    noReport(ReportFault::StrangeLine, lineNumber());
  }

  std::optional<std::vector<std::string>> tryTake(const LineFormat& format) {
    auto fields = matchAt(format, at_);
    if (fields) at_ += lineCountOf(format);
    return fields;
  }

  // A line copied from a template: ten blanks and exactly `width` characters.
  void takeTemplateLines(size_t width, int count = 1) {
    const LineFormat format = templateLineFormat(width);
    for (int i = 0; i < count; ++i) take(format);
  }

  // Whether the next lines, without taking them, are what the format writes.
  bool ahead(const LineFormat& format, size_t skip = 0) {
    return skip <= remaining() && matchAt(format, at_ + skip).has_value();
  }

  bool atEnd() const { return at_ == lines_.size(); }
  int lineNumber() const { return static_cast<int>(at_) + 1; }
  // The number of the first of the next lines that is not the line expected there; 0 when
  // each of them is, though the lines may end before the expected ones do.
  int firstLineOtherThan(const LineFormat& format, std::span<const std::string> expected) const {
    const auto lines = restoredLines(format, lines_.subspan(at_), restoring_).lines;
    for (size_t i = 0; i < expected.size() && i < lines.size(); ++i) {
      if (lines[i] != expected[i]) return static_cast<int>(at_ + i) + 1;
    }
    return 0;
  }

  // Whether a line was read with its stripped blanks put back.
  bool paddedAny() const { return paddedAny_; }

 private:
  size_t remaining() const { return lines_.size() - at_; }

  std::optional<std::vector<std::string>> matchAt(const LineFormat& format, size_t at) {
    const auto rest = lines_.subspan(at);
    if (!restoring_.blanks && !restoring_.frames) return matchLines(format, rest);
    const RestoredLines restored = restoredLines(format, rest, restoring_);
    auto fields = matchLines(format, restored.lines);
    if (fields && restored.padded) paddedAny_ = true;
    return fields;
  }

  std::span<const std::string> lines_;
  size_t at_ = 0;
  Restoring restoring_;
  bool paddedAny_ = false;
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
  if (report.constructionType == 0) noReport(ReportFault::UnknownElement, cursor.lineNumber() - 1);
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
    if (report.materials.size() == DesignCase::kMaxLayers) {
      noReport(ReportFault::TooManyLayers, cursor.lineNumber() - 1);
    }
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
    if (report.layers.size() == DesignCase::kMaxLayers) {
      noReport(ReportFault::TooManyLayers, cursor.lineNumber() - 1);
    }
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
  if (!cursor.tryTake(reportBannerFormat())) {
    static const std::vector<std::string> kBannerLines = LineSchema<>(reportBannerFormat()).lines();
    // Banner lines alone, fewer than the banner's: a report cut inside its banner.
    const int other = cursor.firstLineOtherThan(reportBannerFormat(), kBannerLines);
    if (other == 0) throw ReportEnded{};
    noReport(ReportFault::NoBanner, other);
  }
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

// Reads the sections, as far as the lines go; lines past the last section are no report's.
void readLines(ReportCursor& cursor, ReportReading& reading) {
  try {
    readInputSections(cursor, reading.report);
    readResultSections(cursor, reading.report);
  } catch (const ReportEnded&) {
    return;
  }
  if (!cursor.atEnd()) noReport(ReportFault::LinePastEnd, cursor.lineNumber());
}

bool anyLineEndsInBlank(std::span<const std::string> lines) {
  for (const std::string& line : lines) {
    if (!line.empty() && line.back() == ' ') return true;
  }
  return false;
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

ReportReading readReport(std::string_view bytes) {
  ReportReading reading;
  const ReportText text = reportTextOf(bytes);
  reading.conversions = text.conversions;
  reading.lastLineCut = text.lastLineCut;
  if (text.problem) {
    reading.problem = text.problem;
    return reading;
  }
  ReportCursor cursor(text.lines, {!anyLineEndsInBlank(text.lines), text.conversions.cp1251});
  try {
    readLines(cursor, reading);
    // A report whole to its last line does not go on, not even by part of a line.
    if (reading.report.complete() && text.lastLineCut) {
      noReport(ReportFault::LinePastEnd, static_cast<int>(text.lines.size()) + 1);
    }
  } catch (const NoReport& no) {
    reading.problem = no.problem;
  }
  reading.conversions.blanksStripped = cursor.paddedAny();
  return reading;
}

}  // namespace varmikon
