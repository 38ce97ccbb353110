// varmikon-check --variants and --variants-file as the teacher runs them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "check/csv_writer.h"
#include "check/variant_sheet.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

struct CommandResult {
  int status = -1;
  std::string out;  // UTF-8
  std::string errors;
};

CommandResult runCheck(const std::vector<std::string>& arguments) {
  const CheckSetting setting{VARMIKON_BINARY, "/nonexistent/share/varmikon"};
  const TerminalCodec codec("UTF-8");
  std::ostringstream out, err;
  CommandResult result;
  result.status = runCheckCommand(arguments, setting, codec, out, err);
  result.out = out.str();
  result.errors = err.str();
  return result;
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(VariantsCommand, PrintsTheSheetAndWritesTheTable) {
  const TempFolder folder;
  const std::vector<std::string> arguments = {"--variants", "3",
                                              "--seed",     "9",
                                              "--data",     VARMIKON_DATA_DIR,
                                              "--csv",      folder.file("variants.csv")};
  const CommandResult result = runCheck(arguments);
  EXPECT_EQ(result.status, 0) << result.errors;
  EXPECT_EQ(result.out.rfind("ВАРИАНТЫ ЗАДАНИЙ VARMIKON: 3 ", 0), 0u) << result.out;
  EXPECT_EQ(countOf(result.out, "\nВАРИАНТ "), 3u);
  EXPECT_NE(
      result.out.find("\nВАРИАНТ 3\n  НАЗВАНИЕ ЗАДАНИЯ: ВАРИАНТ 3, а за ним что угодно\n  ГОРОД: "),
      std::string::npos);
  const std::string table = folder.read("variants.csv");
  EXPECT_EQ(table.rfind(csvLine(variantCsvHeader()), 0), 0u);
  EXPECT_EQ(countOf(table, "\r\n"), 4u);
  EXPECT_NE(table.find("\r\n3,"), std::string::npos);
  // The same seed again: the same sheet and the same table, written over the earlier one.
  const CommandResult again = runCheck(arguments);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, result.out);
  EXPECT_EQ(folder.read("variants.csv"), table);
}

// The variants' table replaces only an earlier table of variants: a gradebook of the check
// or any other file stays as it was, and nothing is drawn.
TEST(VariantsCommand, TableReplacesNothingButATableOfVariants) {
  const TempFolder folder;
  const std::string gradebook = csvLine(csvHeader()) + "moscow.OUT,...\r\n";
  folder.write("group.csv", gradebook);
  folder.write("notes.txt", "notes\n");
  for (const char* name : {"group.csv", "notes.txt"}) {
    const CommandResult result =
        runCheck({"--variants", "2", "--data", VARMIKON_DATA_DIR, "--csv", folder.file(name)});
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_TRUE(result.out.empty()) << name;
    EXPECT_NE(result.errors.find("не записана"), std::string::npos) << result.errors;
  }
  EXPECT_EQ(folder.read("group.csv"), gradebook);
  EXPECT_EQ(folder.read("notes.txt"), "notes\n");
}

TEST(VariantsCommand, WithoutASeedTheSheetNamesTheOneItDrewWith) {
  const CommandResult result = runCheck({"--variants", "2", "--data", VARMIKON_DATA_DIR});
  EXPECT_EQ(result.status, 0);
  const size_t at = result.out.find("--seed ");
  ASSERT_NE(at, std::string::npos);
  const std::string seed = result.out.substr(at + 7, result.out.find(')', at) - at - 7);
  EXPECT_EQ(runCheck({"--variants", "2", "--seed", seed, "--data", VARMIKON_DATA_DIR}).out,
            result.out);
}

}  // namespace
}  // namespace varmikon
