/*
 * Writes the title box that opens the report. The fixed upper part, the framed version line and
 * the fixed lower part are joined into one format text during compilation, and the compiled format
 * is wrapped in a LineFormat at the first request. The format takes no values, so each call writes
 * the same lines.
 */
#include "report/report_banner.h"

#include <string_view>

#include "notation/bound_format.h"
#include "screens/version_line.h"

namespace varmikon {
namespace {

// The frame stands in columns 13 to 69 of the file; every framed line has 55 characters
// between its two bars.
constexpr int kFramedWidth = 55;
constexpr int kVersionLead = 18;

// The box's lines above the version line and below it.
constexpr std::string_view kBannerTop = R"(/, /,
  12X, "┌───────────────────────────────────────────────────────┐", /,
  12X, "│           * КАФЕДРА  АРХИТЕКТУРЫ  КРОЗ *              │", /,
  12X, "│                                                       │", /,
  12X, "│             ПРОГРАММА   ", '"', "  VARMIKON  ", '"', "                │", /,
  12X, "│             --------------------------                │", /,
)";
// Follows a piece that ends in a comma, so it starts directly with an item, and as the last piece
// it ends without a comma. The two slashes at its end close the frame's last line and add an empty
// one.
constexpr std::string_view kBannerBottom = R"(
  12X, "│                                                       │", /,
  12X, "│    ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ    │", /,
  12X, "│                                                       │", /,
  12X, "│       ОПРЕДЕЛЕНИЕ  ТРЕБУЕМОЙ ТОЛЩИНЫ УТЕПЛИТЕЛЯ       │", /,
  12X, "│       ДЛЯ   ЗАДАННОГО   РАЙОНА    СТРОИТЕЛЬСТВА       │", /,
  12X, "│                                                       │", /,
  12X, "│       РАСЧЕТ       ЗАВИСИМОСТИ      ТЕМПЕРАТУРЫ       │", /,
  12X, "│       НА   ВНУТРЕННЕЙ  ПОВЕРХНОСТИ  КОНСТРУКЦИИ       │", /,
  12X, "│               ОТ  ТОЛЩИНЫ  УТЕПЛИТЕЛЯ                 │", /,
  12X, "│                                                       │", /,
  12X, "│    ОПРЕДЕЛЕНИЕ  ВОЗМОЖНОСТИ ОБРАЗОВАНИЯ КОНДЕНСАТА    │", /,
  12X, "│       НА   ВНУТРЕННЕЙ  ПОВЕРХНОСТИ  КОНСТРУКЦИИ       │", /,
  12X, "│                                                       │", /,
  12X, "│       ОПРЕДЕЛЕНИЕ  ЭКОНОМИЧЕСКИ  ЦЕЛЕСООБРАЗНОГО      │", /,
  12X, "│               СОПРОТИВЛЕНИЯ ТЕПЛОПЕДАЧЕ               │", /,
  12X, "│                                                       │", /,
  12X, "│", "      УЧЕБНАЯ ПРОГРАММА КАФЕДРЫ АРХИТЕКТУРЫ КРОЗ       ", "│", /,
  12X, "│", "      РАСЧЕТ ПО СНиП II-3-79** И СНиП 2.01.01-82       ", "│", /,
  12X, "└───────────────────────────────────────────────────────┘", /,
  /)";

// The version line between them, framed: the whole format text, made as the program is
// compiled, and the format compiled from it.
constexpr auto kBannerText = [] {
  // The size has to hold all three parts in bytes, not columns: in UTF-8 a Cyrillic letter takes
  // two bytes and a frame character three, so one line of the frame's border alone needs over 150.
  FixedText<4096> text;
  text.append(kBannerTop);
  // Opens a quoted literal with the left bar; the append after the version text closes it with the
  // right bar. A bare double quote in the version text would end the literal early.
  text.append("\n  12X, \"│");
  text.append(versionLineText(kVersionLead, kFramedWidth).view());
  text.append("│\", /,");
  text.append(kBannerBottom);
  return text;
}();
// Has to be constexpr, as it serves as the template argument of kCompiledFormat below.
constexpr FormatSource<kBannerText.size + 1> kBannerSource(kBannerText.view());

}  // namespace

// Built once; the reference stays valid until the program's statics are destroyed.
const LineFormat& reportBannerFormat() {
  static const LineFormat banner(kCompiledFormat<kBannerSource>);
  return banner;
}

void writeReportBanner(ReportFile& report) {
  // Binds the format to an empty value list. Calling reportBannerFormat here builds the format
  // first, whichever of the two functions is used first.
  static const LineSchema<> banner(reportBannerFormat());
  report.writeLines(banner.lines());
}

}  // namespace varmikon
