// varmikon-check --variants and --variants-file as the teacher runs them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/csv_writer.h"
#include "check/testing/check_run.h"
#include "check/testing/example_reports.h"
#include "files/testing/temp_folder.h"
#include "variants/testing/variant_answers.h"
#include "variants/variant_file.h"
#include "variants/variant_sheet.h"

namespace varmikon {
namespace {

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search resumes one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The seed is fixed, so that two runs can be compared whole.
TEST(VariantsCommand, PrintsTheSheetAndWritesTheTable) {
  const TempFolder folder;
  const std::vector<std::string> arguments = {"--variants", "3",
                                              "--seed",     "9",
                                              "--data",     VARMIKON_DATA_DIR,
                                              "--csv",      folder.file("variants.csv")};
  const CheckRun result = runCheckInProcess(arguments);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.out.rfind("ВАРИАНТЫ ЗАДАНИЙ VARMIKON: 3\n", 0), 0u) << result.out;
  // The line break before and the space after keep out the sheet's title, which goes on with
  // another letter, and the task names, where the word stands inside a line.
  EXPECT_EQ(countOf(result.out, "\nВАРИАНТ "), 3u);
  EXPECT_NE(
      result.out.find("\nВАРИАНТ 3\n  НАЗВАНИЕ ЗАДАНИЯ: ВАРИАНТ 3, а за ним что угодно\n  ГОРОД: "),
      std::string::npos);
  const std::string table = folder.read("variants.csv");
  EXPECT_EQ(table.rfind(csvLine(variantCsvHeader()), 0), 0u);
  // The header and three rows, each closed by "\r\n".
  EXPECT_EQ(countOf(table, "\r\n"), 4u);
  // Found after a line end, the 3 is the first field of a row and not a number inside one.
  EXPECT_NE(table.find("\r\n3,"), std::string::npos);
  // The same seed again: the same sheet and the same table, written over the earlier one.
  const CheckRun again = runCheckInProcess(arguments);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, result.out);
  EXPECT_EQ(folder.read("variants.csv"), table);
}

// The variants' table replaces only an earlier table of variants: a gradebook of the check
// or any other file stays as it was, and nothing is drawn.
TEST(VariantsCommand, TableReplacesNothingButATableOfVariants) {
  const TempFolder folder;
  // The gradebook begins with csvHeader(), not variantCsvHeader(): it is a table of this program,
  // but of the other kind.
  const std::string gradebook = csvLine(csvHeader()) + "moscow.OUT,...\r\n";
  folder.write("group.csv", gradebook);
  folder.write("notes.txt", "notes\n");
  for (const char* name : {"group.csv", "notes.txt"}) {
    const CheckRun result = runCheckInProcess(
        {"--variants", "2", "--data", VARMIKON_DATA_DIR, "--csv", folder.file(name)});
    EXPECT_EQ(result.status, 2) << name;
    // Nothing on the output shows that the refusal comes before the sheet is printed.
    EXPECT_TRUE(result.out.empty()) << name;
    EXPECT_NE(result.errors.find("не записана"), std::string::npos) << result.errors;
  }
  EXPECT_EQ(folder.read("group.csv"), gradebook);
  EXPECT_EQ(folder.read("notes.txt"), "notes\n");
}

TEST(VariantsCommand, WithoutASeedTheSheetNamesTheOneItDrewWith) {
  const CheckRun result = runCheckInProcess({"--variants", "2", "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 0);
  const size_t at = result.out.find("--seed ");
  ASSERT_NE(at, std::string::npos);
  // Takes what stands between "--seed ", seven characters, and the next bracket. With the words
  // found at 10 and the bracket at 19, the seed starts at 17 and is 19 - 10 - 7 = 2 characters
  // long.
  const std::string seed = result.out.substr(at + 7, result.out.find(')', at) - at - 7);
  // Comparing the whole output also requires the sheet to read the same whether its seed was given
  // or drawn.
  EXPECT_EQ(runCheckInProcess({"--variants", "2", "--seed", seed, "--data", VARMIKON_DATA_DIR}).out,
            result.out);
}

// Cuts at "\n" only, so the lines of a CSV table keep their "\r"; the tests look for parts of
// those lines instead of comparing them whole.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A class of three: one report made by its variant, one by variant 1 titled as variant 2,
// one titled without a variant.
class VariantsFileCommand : public testing::Test {
 protected:
  void SetUp() override {
    // The seed matters to the tests below: variants 1 and 2 have to differ in their city, since
    // the line expected for copy.OUT names the city first.
    ASSERT_EQ(runCheckInProcess({"--variants", "2", "--seed", "4", "--data", VARMIKON_DATA_DIR,
                                 "--csv", folder.file("variants.csv")})
                  .status,
              0);
    const auto read = readVariantTable(folder.read("variants.csv"));
    // std::get<0> would throw if the table had not been read, so the set-up stops here instead.
    ASSERT_EQ(read.index(), 0u);
    const Variant& first = std::get<0>(read).at(0);
    // All three answer sets come from the same variant, so the different verdicts can only come
    // from the titles.
    handIn("own.OUT", first, "Иванов И.И.", "ВАРИАНТ 1 стена");
    handIn("copy.OUT", first, "Петров П.П.", "ВАРИАНТ 2 стена");
    handIn("none.OUT", first, "Сидоров С.С.", "Стена");
  }
  // Runs the program on the variant's answers and stores its report under the given name, as a
  // student would hand it in.
  void handIn(const std::string& name, const Variant& variant, const std::string& student,
              const std::string& title) {
    folder.write(name, runOnAnswerText(answersFor(variant, student, title)).report);
  }
  // The reports are passed in the order own, copy, none; the tests rely on it when they pick
  // output lines and table rows by index.
  CheckRun check(const std::string& table) {
    return runCheckInProcess({"--variants-file", folder.file("variants.csv"), "--data",
                              VARMIKON_DATA_DIR, "--csv", folder.file(table),
                              folder.file("own.OUT"), folder.file("copy.OUT"),
                              folder.file("none.OUT")});
  }
  // GoogleTest makes a new fixture object for each test, so a table written or overwritten by one
  // is not seen by another.
  TempFolder folder;
};

TEST_F(VariantsFileCommand, EachReportIsHeldToTheVariantOfItsTitle) {
  const CheckRun result = check("group.csv");
  // All three reports are consistent in themselves; the status is 1 with one that departs from its
  // variant and one whose title names none.
  EXPECT_EQ(result.status, 1) << result.errors;
  const auto lines = linesOf(result.out);
  ASSERT_EQ(lines.size(), 3u);
  // The file is named by the path it was passed under, folder included.
  EXPECT_EQ(lines[0], folder.file("own.OUT") + ": Иванов И.И. - по варианту 1, согласован");
  EXPECT_EQ(lines[1].rfind(
                folder.file("copy.OUT") + ": Петров П.П. - не по варианту 2: город: в отчете ", 0),
            0u)
      << lines[1];
  const std::string consistent = "; согласован";
  // The differences between the two variants depend on the draw, so the line is compared at its
  // beginning and its end, not in between.
  EXPECT_EQ(lines[1].substr(lines[1].size() - consistent.size()), consistent);
  EXPECT_EQ(lines[2], folder.file("none.OUT") +
                          ": Сидоров С.С. - в названии задания нет номера варианта "
                          "(\"ВАРИАНТ n ...\"); согласован");
  const auto table = linesOf(folder.read("group.csv"));
  // Row 0 is the header, so the report at index i of the output stands in row i + 1.
  ASSERT_EQ(table.size(), 4u);
  EXPECT_NE(table[0].find(",задание,вариант,город,"), std::string::npos);
  EXPECT_NE(table[1].find(",ВАРИАНТ 1 стена,1,"), std::string::npos) << table[1];
  // The two commas after the title are an empty variant field: the title gives no number to put
  // there.
  EXPECT_NE(table[3].find(",Стена,,"), std::string::npos) << table[3];
  // The table with the variant column is a table of the check: written anew.
  EXPECT_EQ(check("group.csv").status, 1);
}

// The same file is named for --variants-file and for --csv; it has to be refused with its bytes
// unchanged, or the class would lose its variants.
TEST_F(VariantsFileCommand, TheTableOfVariantsIsNeverTheGradebook) {
  const std::string variants = folder.read("variants.csv");
  const CheckRun result = check("variants.csv");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(result.out.empty());
  EXPECT_EQ(folder.read("variants.csv"), variants);
}

TEST_F(VariantsFileCommand, ATableThatHoldsNoVariantsIsNamed) {
  const std::string header = csvLine(variantCsvHeader());
  const std::pair<std::string, std::string> tables[] = {
      {"notes\n", "строка 1: это не таблица вариантов"},
      {header + "1,24,Москва,1,x,1,x,3,2,10 29 10,0.25 0.06 0.12,x\r\n",
       "строка 2: толщина слоя утеплителя"},
      {header + "1,46,x,1,x,1,x,3,2,10 29 10,0.25 утеплитель 0.12,x\r\n",
       "строка 2: номер города не от 1 до 45"},
      {header + "1,24,x,1,x,1,x,3,2,10 29,0.25 утеплитель 0.12,x\r\n",
       "строка 2: номеров материалов не столько, сколько слоев"},
      {header + "1,24,x,1,x,1,x,3,2,10 29 10,0.25 утеплитель 3.5,x\r\n",
       "строка 2: толщина слоя 3 не от 0.01 до 3 м"},
      {header, "в таблице нет ни одного варианта"}};
  for (const auto& [text, error] : tables) {
    // Overwrites the good table from the set-up; the three reports stay, so the table is the one
    // thing that can stop the check.
    folder.write("variants.csv", text);
    const CheckRun result = check("group.csv");
    EXPECT_EQ(result.status, 2) << error;
    EXPECT_TRUE(result.out.empty()) << error;
    EXPECT_NE(result.errors.find(error), std::string::npos) << result.errors;
    // A failed read of the variants must not leave even an empty gradebook behind.
    EXPECT_FALSE(folder.exists("group.csv"));
  }
}

}  // namespace
}  // namespace varmikon
