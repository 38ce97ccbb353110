// Reports as a teacher may be handed them: converted by an editor or a tool after the run
// wrote them, cut short, empty, or no report at all.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "failure/failure_lines.h"
#include "report/report_reader.h"
#include "review/report_check.h"
#include "review/verdict_line.h"

namespace varmikon {
namespace {

// The tests below rely on this report's layout: the line starts they search for, the byte counts
// they cut at and the line numbers in the expected messages.
const std::string kMoscow = "moscow-brick-wall.txt";

// The static is filled at the first call and shared by the later ones, so the data files are read
// once per run of the test program.
const ReferenceData& shippedData() {
  static const ReferenceData data = readReferenceData(VARMIKON_DATA_DIR);
  return data;
}

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would find a match at every step and never
// end.
std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string blanksStripped(const std::string& report) {
  std::string text;
  for (std::string line : reportLinesOf(report)) {
    // For "ab  " the last other character is at 1, so the erasing starts at 2. A line of blanks
    // alone gives npos, and npos + 1 wraps to 0, which empties the line.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\r\n";
  }
  return text;
}

// Code page 866 to 1251 as a converter that puts ASCII in place of the box drawing does.
std::string inCp1251(const std::string& report) {
  std::string text;
  // One byte gives one byte, so the columns of the report keep their places, and CR and LF pass
  // through with the rest of ASCII.
  for (const char c : report) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test below
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    // The letters lie in two runs with different shifts: 0x80 becomes 0xC0 and 0xAF becomes 0xEF,
    // but 0xE0 becomes 0xF0. The frame characters stand between the runs, so whatever neither run
    // takes ends as '|', '-' or '+'.
    if (byte < 0x80)
      text += c;
    else if (byte < 0xB0)
      text += static_cast<char>(byte + 0x40);  // А..Я, а..п
    else if (byte >= 0xE0 && byte < 0xF0)
      text += static_cast<char>(byte + 0x10);  // р..я
    else if (byte == 0xB3)
      text += '|';
    else if (byte == 0xC4)
      text += '-';
    else
      text += '+';
  }
  return text;
}

// Where line `index` (from 0) of the report starts, in bytes.
size_t lineStart(const std::string& report, size_t index) {
  size_t at = 0;
  // Each step moves past one CR LF, so this works on a report whose line ends are unconverted. The
  // index must not exceed the number of line ends: a failed search gives npos, and npos + 2 wraps
  // to 1.
  for (size_t i = 0; i < index; ++i) at = report.find("\r\n", at) + 2;
  return at;
}

size_t lineStarting(const std::string& report, const std::string& start) {
  const auto lines = reportLinesOf(report);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(cp(start))) return i;
  }
  ADD_FAILURE() << "no line starts with " << start;
  return 0;
}

// The note is compared whole, with the comma and blank that end it.
struct Conversion {
  const char* name;
  std::function<std::string(const std::string&)> convert;
  const char* note;  // UTF-8
};

// The differences must be empty as well, which shows that the conversion was undone exactly: one
// altered field would no longer equal its recomputed value or its row in the data files.
TEST(ConvertedReport, IsReadCheckedAndSaysHowItWasConverted) {
  const std::vector<Conversion> conversions = {
      {"UTF-8", [](const std::string& r) { return cp866ToUtf8(r); }, "преобразован (из UTF-8), "},
      {"UTF-8 with its byte-order mark",
       [](const std::string& r) { return "\xEF\xBB\xBF" + cp866ToUtf8(r); },
       "преобразован (из UTF-8 с BOM), "},
      {"LF line ends", [](const std::string& r) { return replacedAll(r, "\r\n", "\n"); },
       "преобразован (концы строк LF), "},
      {"trailing blanks stripped", blanksStripped,
       "преобразован (пробелы в концах строк срезаны), "},
      {"CP1251, whose frames are ASCII stand-ins", inCp1251, "преобразован (из CP1251), "},
      {"UTF-8, LF and stripped",
       [](const std::string& r) {
         // The stripping comes first because it takes the report in code page 866 and writes CR LF
         // itself; the line ends can be turned into LF only after it.
         return replacedAll(cp866ToUtf8(blanksStripped(r)), "\r\n", "\n");
       },
       "преобразован (из UTF-8, концы строк LF, пробелы в концах строк срезаны), "},
  };
  for (const Conversion& conversion : conversions) {
    SCOPED_TRACE(conversion.name);
    const ReportCheck check =
        checkReport(conversion.convert(exampleReport(kMoscow)), &shippedData());
    ASSERT_FALSE(check.problem) << failure_lines::notAReport(*check.problem);
    EXPECT_TRUE(check.report.complete());
    EXPECT_TRUE(check.differences.empty());
    EXPECT_EQ(cp866ToUtf8(conversionNote(check.conversions)), conversion.note);
  }
  // The counterpart: a report left as the program wrote it gets no note.
  EXPECT_EQ(conversionNote(checkReport(exampleReport(kMoscow), nullptr).conversions), "");
}

// `into` counts bytes of code page 866, where a frame character is one byte, although `lineStart`
// is written in UTF-8.
struct Cut {
  const char* where;
  const char* lineStart;  // UTF-8; the line the cut falls in
  size_t into;            // bytes of that line kept
  ReportSection lastWhole;
};

// Cut inside a line, a report is read to its last whole line and recomputed only where the
// lines it needs are all there: not against thicknesses the layer table would give.
TEST(CutReport, IsIncompleteAtItsLastWholeLineAndJudgedOnlyOnWhatItHolds) {
  const std::string report = exampleReport(kMoscow);
  // A table counts only when it is whole: a cut in the first surface row leaves MaterialsTable as
  // the last section, and a cut in the third layer's row leaves SurfaceTable.
  const std::vector<Cut> cuts = {
      {"inside the banner's box", "            │", 5, ReportSection::None},
      {"inside the student line", "          Петров", 6, ReportSection::Banner},
      {"inside the first surface row", "           │    .02", 6, ReportSection::MaterialsTable},
      {"inside the layer table", "           │  3  ", 9, ReportSection::SurfaceTable},
      {"inside the last line", "           РЕКОМЕНДУЕМАЯ", 12, ReportSection::EconomicResistance},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.where);
    // The cut falls before the line's CR, so the text ends in a piece of a line and lastLineCut
    // must be set.
    const size_t at = lineStart(report, lineStarting(report, cut.lineStart)) + cut.into;
    const ReportCheck check = checkReport(report.substr(0, at), &shippedData());
    ASSERT_FALSE(check.problem) << failure_lines::notAReport(*check.problem);
    EXPECT_TRUE(check.lastLineCut);
    EXPECT_FALSE(check.report.complete());
    EXPECT_EQ(check.report.lastSection, cut.lastWhole);
    // The message is built only when the expectation fails, so differences[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(check.differences.empty()) << cp866ToUtf8(check.differences[0].quantity);
  }
  EXPECT_EQ(cp866ToUtf8(incompleteNote(checkReport(report.substr(0, 300), nullptr).report)),
            "неполный: обрывается в заставке");
  EXPECT_EQ(cp866ToUtf8(incompleteNote(checkReport(report.substr(0, 3000), nullptr).report)),
            "неполный: обрывается после названия задания");
  // Between the last line's CR and its LF.
  const ReportCheck beforeLf = checkReport(report.substr(0, report.size() - 1), &shippedData());
  // The last line's text is all there, but without its LF it does not count as whole, so the
  // report ends one section earlier. The lone CR does not make the file a stranger.
  EXPECT_FALSE(beforeLf.problem);
  EXPECT_EQ(beforeLf.report.lastSection, ReportSection::EconomicResistance);
}

TEST(EmptyReport, IsCalledEmpty) {
  const ReportCheck check = checkReport("", nullptr);
  ASSERT_TRUE(check.problem);
  EXPECT_EQ(check.problem->fault, ReportFault::Empty);
  EXPECT_EQ(cp866ToUtf8(failure_lines::notAReport(*check.problem)), "пустой отчет");
}

struct Strange {
  const char* what;
  std::function<std::string(const std::string&)> edit;
  const char* line;  // UTF-8, as the check prints it
};

TEST(NotAReport, SaysWhyAtTheLineThatShowsIt) {
  const std::vector<Strange> files = {
      {"a control byte", [](std::string r) { return r.replace(lineStart(r, 34) + 3, 1, "\x01"); },
       "не отчет программы VARMIKON (строка 35: управляющий знак)"},
      {"one LF among CR LF", [](std::string r) { return r.replace(lineStart(r, 41) - 2, 2, "\n"); },
       "не отчет программы VARMIKON (строка 41: концы строк CR LF и LF вперемешку)"},
      {"another text", [](const std::string&) { return std::string("Иванов\r\n"); },
       "не отчет программы VARMIKON (строка 1: нет заставки отчета)"},
      {"a line past the end", [](const std::string& r) { return r + "\r\n"; },
       // The line after the Moscow report's 134.
       "не отчет программы VARMIKON (строка 135: строка после конца отчета)"},
  };
  for (const Strange& file : files) {
    SCOPED_TRACE(file.what);
    const ReportCheck check = checkReport(file.edit(exampleReport(kMoscow)), nullptr);
    // Stops the test here if no problem was found, since the next line dereferences it.
    ASSERT_TRUE(check.problem);
    EXPECT_EQ(cp866ToUtf8(failure_lines::notAReport(*check.problem)), file.line);
  }
}

}  // namespace
}  // namespace varmikon
