#include "check/csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

using Row = std::vector<std::string>;

TEST(CsvLine, QuotesOnlyTheFieldsThatNeedIt) {
  EXPECT_EQ(csvLine({"OUT", "Петров П.П., АФ", "\"Теплый\" дом", ""}),
            "OUT,\"Петров П.П., АФ\",\"\"\"Теплый\"\" дом\",\r\n");
}

// What a student may type into the name line or the title, and how the cell holds it: no
// spreadsheet takes it for a formula, and no control character reaches the table.
struct CellCase {
  const char* typed;
  const char* written;
};

const CellCase kCells[] = {
    {"=HYPERLINK(\"http://evil\";\"5\")", "\"'=HYPERLINK(\"\"http://evil\"\";\"\"5\"\")\""},
    {"+1+1", "'+1+1"},
    {"-2+3", "'-2+3"},
    {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
    {"\tcmd", "'cmd"},
    {"\r=1+1", "'=1+1"},
    // A control character before a formula is dropped, and does not hide it.
    {"\x01=1+1", "'=1+1"},
    {"две\nстроки\r\n", "двестроки"},
    {"Иванов\x1b[2J И.И.", "Иванов[2J И.И."},
    // A sign or an at sign inside the text is no formula.
    {"Иванов-Петров И.И., e@mail", "\"Иванов-Петров И.И., e@mail\""},
    {".06", ".06"},
};

TEST(CsvLine, NoCellIsAFormulaOrHoldsAControlCharacter) {
  for (const CellCase& cell : kCells) {
    EXPECT_EQ(csvLine({cell.typed}), std::string(cell.written) + "\r\n") << cell.typed;
  }
}

// Reads a table written by RFC 4180: quoted fields, doubled quotation marks, CR LF.
std::vector<Row> parsedTable(const std::string& text) {
  std::vector<Row> rows(1, Row(1));
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        rows.back().back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        rows.back().back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      rows.emplace_back(1);
      ++i;
    } else {
      rows.back().back() += c;
    }
  }
  rows.pop_back();  // after the last line end
  return rows;
}

// The key results of examples/README.md: AD, RTR, RK, GSOT, Rэк, ADU.
struct KeyResults {
  const char* example;
  Row results;
};

const KeyResults kWorked[] = {
    {"irkutsk-office-aerated-concrete-wall", {".28", "1.405", "1.433", "6455", "1.800", ".36"}},
    {"kiev-school-basement-floor", {".10", "2.299", "2.467", "3571", "1.900", ".10"}},
    {"moscow-brick-wall", {".06", "1.264", "1.555", "4600", "1.600", ".06"}},
    {"novosibirsk-cottage-attic", {".40", "2.261", "2.271", "6600", "3.200", ".59"}},
};

TEST(CsvTable, HoldsAHeaderAndOneRowPerExampleWithItsKeyResults) {
  const TempFolder folder;
  std::vector<std::string> arguments = {"--data", VARMIKON_DATA_DIR, "--csv",
                                        folder.file("group.csv")};
  for (const auto& worked : kWorked) {
    const std::string name = std::string(worked.example) + ".OUT";
    folder.write(name, exampleReport(std::string(worked.example) + ".txt"));
    arguments.push_back(folder.file(name));
  }
  std::ostringstream out, err;
  const int status =
      runCheckCommand(arguments, {VARMIKON_BINARY, ""}, TerminalCodec("UTF-8"), out, err);
  EXPECT_EQ(status, 0) << err.str();

  const auto table = parsedTable(folder.read("group.csv"));
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0], (Row{"файл", "студент", "задание", "город", "помещение", "элемент", "слои",
                           "AD", "RTR", "RK", "GSOT", "Rэк", "ADU", "вердикт"}));
  for (size_t i = 0; i < std::size(kWorked); ++i) {
    const Row& row = table[i + 1];
    ASSERT_EQ(row.size(), 14u);
    EXPECT_EQ(row[0], folder.file(std::string(kWorked[i].example) + ".OUT"));
    EXPECT_EQ(Row(row.begin() + 7, row.begin() + 13), kWorked[i].results) << kWorked[i].example;
    EXPECT_EQ(row[13], "согласован");
  }
  const Row& moscow = table[3];
  EXPECT_EQ(moscow[1], "Петров П.П., АФ, 2 курс, гр. 21");
  EXPECT_EQ(moscow[3], "Москва");
  EXPECT_EQ(moscow[5], "НАРУЖНАЯ СТЕНА");
  EXPECT_EQ(moscow[6],
            "1 Кладка на цементно-песчаном растворе из кирпича: глиняного обыкновенного "
            "(сплошного) .25; 2 Теплоизоляция - маты минераловатные: прошивные .06; "
            "3 Кладка на цементно-песчаном растворе из кирпича: глиняного обыкновенного "
            "(сплошного) .12");
}

}  // namespace
}  // namespace varmikon
