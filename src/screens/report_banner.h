#pragma once
// The banner box that opens the report: the department, the program with its version, what
// it computes, and the credits.

#include "files/report_file.h"
#include "notation/line_format.h"

namespace varmikon {

// The frame stands in columns 13 to 69 of the file; every framed line has 55 characters
// between its two bars.
inline const LineFormat kReportBanner(R"(/, /,
  12X, "┌───────────────────────────────────────────────────────┐", /,
  12X, "│           * КАФЕДРА  АРХИТЕКТУРЫ  КРОЗ *              │", /,
  12X, "│                                                       │", /,
  12X, "│             ПРОГРАММА   ", '"', "  VARMIKON  ", '"', "                │", /,
  12X, "│             --------------------------                │", /,
  12X, "│                  ВЕРСИЯ 1.0  2026                     │", /,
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
  /)");

// Writes the banner's 29 lines: two empty lines, the framed box, two empty lines.
void writeReportBanner(ReportFile& report);

}  // namespace varmikon
