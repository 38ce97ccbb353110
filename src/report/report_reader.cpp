#include "report/report_reader.h"

#include <algorithm>
#include <optional>

#include "model/design_case.h"
#include "notation/bound_format.h"
#include "notation/format_match.h"
#include "report/report_banner.h"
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

void addLineWidths(const std::vector<FormatItem>& items, std::vector<size_t>& widths) {
  for (const FormatItem& item : items) {
    for (int i = 0; i < item.repeat; ++i) {
      switch (item.kind) {
        case FormatItem::Kind::NewLine:
          widths.push_back(0);
          break;
        case FormatItem::Kind::Text:
          widths.back() += item.text.size();
          break;
        case FormatItem::Kind::Group:
          addLineWidths(item.items, widths);
          break;
        default:
          widths.back() += static_cast<size_t>(item.width);
      }
    }
  }
}

// The width of each line the format writes, every field filled.
std::vector<size_t> lineWidthsOf(const LineFormat& format) {
  std::vector<size_t> widths{0};
  addLineWidths(format.items(), widths);
  return widths;
}

// Walks the lines of a report, one line format after another. Lines whose trailing blanks
// an editor stripped are read with them put back, up to the width the format writes.
class ReportCursor {
 public:
  ReportCursor(std::span<const std::string> lines, bool padStrippedLines)
      : lines_(lines), padStrippedLines_(padStrippedLines) {}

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
  int firstLineOtherThan(std::span<const std::string> expected) const {
    for (size_t i = 0; i < expected.size() && at_ + i < lines_.size(); ++i) {
      std::string line = lines_[at_ + i];
      if (padStrippedLines_ && line.size() < expected[i].size()) {
        line.resize(expected[i].size(), ' ');
      }
      if (line != expected[i]) return static_cast<int>(at_ + i) + 1;
    }
    return 0;
  }

  // Whether a line was read with its stripped blanks put back.
  bool paddedAny() const { return paddedAny_; }

 private:
  size_t remaining() const { return lines_.size() - at_; }

  std::optional<std::vector<std::string>> matchAt(const LineFormat& format, size_t at) {
    const auto rest = lines_.subspan(at);
    if (!padStrippedLines_) return matchLines(format, rest);
    const std::vector<size_t> widths = lineWidthsOf(format);
    std::vector<std::string> padded(rest.begin(),
                                    rest.begin() + std::min(widths.size(), rest.size()));
    bool changed = false;
    for (size_t i = 0; i < padded.size(); ++i) {
      if (padded[i].size() < widths[i]) {
        padded[i].resize(widths[i], ' ');
        changed = true;
      }
    }
    auto fields = matchLines(format, padded);
    if (fields && changed) paddedAny_ = true;
    return fields;
  }

  std::span<const std::string> lines_;
  size_t at_ = 0;
  bool padStrippedLines_ = false;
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
    const int other = cursor.firstLineOtherThan(kBannerLines);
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

// A problem that shows in the lines as the code page 1251 decodes them comes of the frames
// that code page cannot hold.
ReportProblem problemOf(ReportProblem problem, const ReportConversions& conversions) {
  const bool frameLine =
      problem.fault == ReportFault::NoBanner || problem.fault == ReportFault::StrangeLine;
  if (conversions.cp1251 && frameLine) problem.fault = ReportFault::LostFrames;
  return problem;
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
  ReportCursor cursor(text.lines, !anyLineEndsInBlank(text.lines));
  try {
    readLines(cursor, reading);
    // A report whole to its last line does not go on, not even by part of a line.
    if (reading.report.complete() && text.lastLineCut) {
      noReport(ReportFault::LinePastEnd, static_cast<int>(text.lines.size()) + 1);
    }
  } catch (const NoReport& no) {
    reading.problem = problemOf(no.problem, reading.conversions);
  }
  reading.conversions.blanksStripped = cursor.paddedAny();
  return reading;
}

}  // namespace varmikon
