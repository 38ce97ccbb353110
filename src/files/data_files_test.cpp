/*
 * Checks the reading of data files on real files in temporary folders, from opening through lines
 * and fields to the reuse of parsed results. An ended run arrives as a RunEnd exception, whose
 * message is turned from code page 866 into UTF-8 where Russian wording is looked for. A file that
 * cannot be read, or is in UTF-8, opens quietly and ends the run at its first read, so the tests
 * provoke such failures by reading a line.
 */
#include "files/data_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "files/data_file_checks.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// One file mixes the three endings a line can have: CR LF, a bare LF, and the end of the file.
TEST(DataFiles, LinesWithoutTheirLineEnds) {
  TempFolder folder;
  folder.write("BASE10", "first\r\nsecond\nthird");
  DataFiles files(folder.path());
  DataFile file = files.open("BASE10");
  EXPECT_EQ(file.readLine(), "first");
  EXPECT_EQ(file.readLine(), "second");
  // Five letters are padded with three blanks to the length asked for.
  EXPECT_EQ(file.readTextLine(8), "third   ");
}

TEST(DataFiles, ReadingPastTheEndEndsTheRunNamingFileAndLine) {
  TempFolder folder;
  folder.write("BASE20", "one\r\ntwo\r\n");
  DataFiles files(folder.path());
  DataFile file = files.open("BASE20");
  file.readLine();
  file.readLine();
  try {
    file.readLine();
    // Reached only when the read past the end returns; without it the test would pass with nothing
    // checked.
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    EXPECT_NE(end.message().find("BASE20"), std::string::npos);
    EXPECT_NE(cp866ToUtf8(end.message()).find("строка 3"), std::string::npos) << end.message();
  }
}

// The error line of the first read from a file, or "" if the read succeeds.
std::string firstReadFailure(const TempFolder& folder, const std::string& name) {
  DataFiles files(folder.path());
  try {
    // The opening only stores the failure; it is readLine that throws it.
    files.open(name).readLine();
  } catch (const RunEnd& end) {
    EXPECT_EQ(end.status(), 1);
    return cp866ToUtf8(end.message());
  }
  return "";
}

// A state of the folder that leaves no readable file, and the UTF-8 fragment that tells its error
// line from the others. The lambdas that build the states capture nothing, as a plain function
// pointer requires.
struct AbsentCase {
  const char* what;
  void (*make)(const TempFolder& folder);
  const char* named;
};

TEST(DataFiles, EachWayOfNotBeingThereHasItsOwnLineAndNothingIsCreated) {
  const AbsentCase cases[] = {
      {"missing", [](const TempFolder&) {}, "в рабочей папке нет файла данных BASE1"},
      {"a folder", [](const TempFolder& f) { std::filesystem::create_directory(f.file("BASE1")); },
       "BASE1 в рабочей папке - папка"},
      {"a link loop",
       [](const TempFolder& f) {
         // The link's target is relative to its own folder, so it points at itself and opening it
         // fails with ELOOP.
         std::filesystem::create_symlink("BASE1", f.file("BASE1"));
       },
       "BASE1 - символическая ссылка, которая ведет по кругу"},
  };
  for (const auto& absent : cases) {
    TempFolder folder;
    absent.make(folder);
    EXPECT_NE(firstReadFailure(folder, "BASE1").find(absent.named), std::string::npos)
        << absent.what << ": " << firstReadFailure(folder, "BASE1");
  }
  // A fresh folder, since the loop's folders are gone; after a failed read the name must still be
  // absent.
  TempFolder folder;
  firstReadFailure(folder, "BASE1");
  EXPECT_FALSE(folder.exists("BASE1"));
}

TEST(DataFiles, UnreadableFileIsNamedSo) {
  // Permission bits do not stop the superuser, so the opening would succeed and there would be no
  // failure to look for.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser reads any file; the process test drops it";
  TempFolder folder;
  folder.write("BASE2", "line\r\n");
  std::filesystem::permissions(folder.file("BASE2"), std::filesystem::perms::none);
  EXPECT_NE(firstReadFailure(folder, "BASE2").find("BASE2 нельзя прочитать"), std::string::npos);
}

// File content with a fragment of the error line it must give; the tables for control characters
// and for UTF-8 both use it.
struct BadLineCase {
  const char* what;
  std::string content;
  const char* named;  // "" where the line is good
};

// The bytes 0x20 to 0xFF but DEL: the letters and frames of code page 866 among them.
std::string printableBytes() {
  std::string bytes;
  // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
  // not end. It yields 223 bytes: the 224 from 0x20 up, less DEL.
  for (int byte = 0x20; byte <= 0xFF; ++byte) {
    if (byte != 0x7F) bytes += static_cast<char>(byte);
  }
  return bytes;
}

TEST(DataFiles, ControlCharactersInALineEndTheRunNamingLineAndColumn) {
  const BadLineCase cases[] = {
      {"a tab", "head\r\nab\tc\r\n", "BASE1, строка 2, колонка 3, стоит символ табуляции"},
      {"an escape", "head\r\n\x1b[0m\r\n",
       "строка 2, колонка 1, стоит управляющий символ с кодом 27"},
      {"a CR inside", "head\r\nab\rc\r\n", "строка 2, колонка 3"},
      {"a DEL",
       "head\r\nab\x7F"
       "c\r\n",
       "строка 2, колонка 3, стоит управляющий символ с кодом 127"},
      {"a tab far into a long line",
       "head\r\n" + std::string(44, 'x') + "\t" + std::string(35, 'y'),
       "строка 2, колонка 45, стоит символ табуляции"},
      {"an escape in the last column of a long line", "head\r\n" + std::string(63, 'x') + "\x1b",
       "строка 2, колонка 64, стоит управляющий символ с кодом 27"},
      {"every byte that is no control character", "head\r\n" + printableBytes() + "\r\n", ""},
      {"the CR before the line feed", "head\r\nabc\r\n", ""},
      {"a last line without its line end", "head\r\nabc", ""},
  };
  for (const auto& bad : cases) {
    TempFolder folder;
    folder.write("BASE1", bad.content);
    DataFiles files(folder.path());
    DataFile file = files.open("BASE1");
    // Stands outside the try: the first line is good and must be handed out, although the look at
    // the whole content has by then found the bad byte further on.
    file.readLine();
    std::string failure;
    try {
      file.readLine();
    } catch (const RunEnd& end) {
      failure = cp866ToUtf8(end.message());
    }
    // An empty fragment would be found in any message, so a good line is compared with the empty
    // string instead.
    if (*bad.named == '\0') {
      EXPECT_EQ(failure, "") << bad.what;
    } else {
      EXPECT_NE(failure.find(bad.named), std::string::npos) << bad.what << ": " << failure;
      EXPECT_NE(failure.find("только пробелами"), std::string::npos) << failure;
    }
  }
}

// The look at the whole file must find every byte that the look at each line would.
TEST(DataFiles, AFileWithoutControlCharactersIsToldApartAtOnce) {
  // A CR counts as part of a line end only right before a line feed or at the very end of the
  // content; anywhere else, even just after a line feed, it is a control character. The NUL case
  // gives its length of 6, since a string built from the bare literal would stop before the NUL.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"head\r\nbody\r\n", false},
      {"head\nbody", false},
      {"last line with its CR\r", false},
      {printableBytes() + "\r\n", false},
      {"a tab\tinside\r\n", true},
      {"a CR\rinside\r\n", true},
      {"two CRs\r\r\n", true},
      {"a CR at a line's start\n\rx", true},
      {std::string("a NUL\0", 6), true},
      {"a DEL\x7f", true},
      {std::string(40, 'x') + "\x1b" + std::string(40, 'y'), true},
  };
  for (const auto& [content, holds] : cases) {
    EXPECT_EQ(mayHoldControlCharacters(content), holds) << content;
  }
}

TEST(DataFiles, TextInUtf8EndsTheRunWithTheCommandThatConvertsIt) {
  const BadLineCase cases[] = {
      {"UTF-8 Cyrillic", "  12 \xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0\r\n",
       "iconv -f UTF-8 -t CP866 BASE10 > BASE10.cp866 && mv BASE10.cp866 BASE10"},
      {"Cyrillic on a later line, frames before",
       "\xe2\x94\x8c\xe2\x94\x80\r\n\xd0\x93\xd0\xbe\xd1\x80\r\n", "строка 2"},
      {"a byte-order mark", "\xef\xbb\xbf  12\r\n",
       "tail -c +4 BASE10 | iconv -f UTF-8 -t CP866 > BASE10.cp866 && mv BASE10.cp866 BASE10"},
      {"code page 866 Cyrillic", cp("  12 Москва ╤═╗ ░▒▓ Ёё\r\n"), ""},
  };
  for (const auto& bad : cases) {
    TempFolder folder;
    folder.write("BASE10", bad.content);
    const std::string failure = firstReadFailure(folder, "BASE10");
    if (*bad.named == '\0') {
      EXPECT_EQ(failure, "") << bad.what;
    } else {
      EXPECT_NE(failure.find(bad.named), std::string::npos) << bad.what << ": " << failure;
      EXPECT_NE(failure.find("CP866"), std::string::npos) << failure;
    }
  }
}

// The reads of three open files are interleaved, two of them on the same name. A position or
// buffer shared between openings would make one of them skip a line or give another file's text.
TEST(DataFiles, EachFileOpenedIsAValueOfItsOwnReadOnWhateverElseIsOpened) {
  TempFolder folder;
  folder.write("BASE30", "1\r\n2\r\n3\r\n");
  folder.write("BASE10", "x\r\ny\r\n");
  DataFiles files(folder.path());
  DataFile base30 = files.open("BASE30");
  EXPECT_EQ(base30.readLine(), "1");
  DataFile base10 = files.open("BASE10");
  DataFile again = files.open("BASE30");
  EXPECT_EQ(base10.readLine(), "x");
  EXPECT_EQ(base30.readLine(), "2");
  // Opened again, a file starts from its first line, apart from the copy open before.
  EXPECT_EQ(again.readLine(), "1");
  EXPECT_EQ(base30.readLine(), "3");
  EXPECT_EQ(base10.readLine(), "y");
}

// A command at a pause may change a file between two lists: each opening reads it afresh,
// while a file already open keeps the bytes it was read with.
TEST(DataFiles, EachOpeningReadsTheFileAsItStandsThen) {
  TempFolder folder;
  folder.write("BASE1", "before\r\n");
  DataFiles files(folder.path());
  // Opened before the rewrite but read after it, so the line can come only from bytes taken in at
  // the opening.
  DataFile first = files.open("BASE1");
  folder.write("BASE1", "after, and longer than before\r\n");
  EXPECT_EQ(files.open("BASE1").readLine(), "after, and longer than before");
  EXPECT_EQ(first.readLine(), "before");
}

// What a parse of BASE2 gave: its first two lines.
struct ParsedLines {
  std::vector<std::string> lines;
};

// Gives each test its own folder, an empty memory of parses and a count from zero. Whether a
// result was reused shows in the count alone, because a reused result equals a parsed one.
class ReadParsedTest : public testing::Test {
 protected:
  // Reads BASE2 by its first two lines, counting the parses.
  ParsedLines readTwoLines() {
    ParsedLines result;
    // The result type is written out because it cannot be deduced from a lambda passed as a
    // std::function.
    files.readParsed<ParsedLines>("BASE2", result, [this](DataFile& file, ParsedLines& parsed) {
      ++parses;
      // A braced list is evaluated from left to right, so the first element is the first line. The
      // lines are copied into strings because the views point into the file, which is gone when
      // readParsed returns.
      parsed.lines = {std::string(file.readLine()), std::string(file.readLine())};
    });
    return result;
  }

  // Must be declared before files, which is initialised from its path.
  TempFolder folder;
  DataFiles files{folder.path()};
  int parses = 0;
};

TEST_F(ReadParsedTest, UnchangedBytesGiveTheLastResultWithoutAParse) {
  folder.write("BASE2", "one\r\ntwo\r\n");
  EXPECT_EQ(readTwoLines().lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(readTwoLines().lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(parses, 1);
}

// The whole content is compared, not its size or the lines a parse used, so the second and third
// contents are parsed again. The fourth equals the first but is parsed as well, because just the
// last parse of a name is remembered.
TEST_F(ReadParsedTest, AnyChangeOfTheBytesIsParsedAfresh) {
  const char* const contents[] = {
      "one\r\ntwo\r\n",
      "one\r\ntwx\r\n",           // one byte, the size kept
      "one\r\ntwx\r\nthree\r\n",  // a line past those parsed
      "one\r\ntwo\r\n",           // back to the first bytes
  };
  const std::vector<std::string> expected[] = {
      {"one", "two"}, {"one", "twx"}, {"one", "twx"}, {"one", "two"}};
  for (size_t i = 0; i < std::size(contents); ++i) {
    folder.write("BASE2", contents[i]);
    EXPECT_EQ(readTwoLines().lines, expected[i]) << i;
    // One more parse for each content: the count is 1 after the first and 4 after the last.
    EXPECT_EQ(parses, static_cast<int>(i) + 1) << i;
  }
}

// A remembered good parse must not hide that the file has since gone bad.
TEST_F(ReadParsedTest, AFileThatBecameBadEndsTheRunAtItsRead) {
  folder.write("BASE2", "one\r\ntwo\r\n");
  readTwoLines();
  // A tab in the second line, a second line that is missing, and Cyrillic in UTF-8. The first two
  // fail at the second read inside the parse, the third at the first read.
  const char* const bad[] = {"one\r\ntw\to\r\n", "one\r\n", "\xd0\x9c\xd0\xbe\r\ntwo\r\n"};
  for (const char* content : bad) {
    folder.write("BASE2", content);
    EXPECT_THROW(readTwoLines(), RunEnd) << content;
  }
  std::filesystem::remove(folder.file("BASE2"));
  EXPECT_THROW(readTwoLines(), RunEnd);
  // The failed parses threw before anything was stored, so the good result from the start is still
  // remembered and fits these bytes again.
  folder.write("BASE2", "one\r\ntwo\r\n");
  EXPECT_EQ(readTwoLines().lines, (std::vector<std::string>{"one", "two"}));
}

// The name and bytes match the remembered parse, but its result is a ParsedLines, so the cast to a
// string gives null and the parse runs. Were it skipped, first would stay empty.
TEST_F(ReadParsedTest, TheSameBytesParsedIntoAnotherTypeAreParsedAgain) {
  folder.write("BASE2", "one\r\ntwo\r\n");
  readTwoLines();
  std::string first;
  files.readParsed<std::string>("BASE2", first,
                                [](DataFile& file, std::string& line) { line = file.readLine(); });
  EXPECT_EQ(first, "one");
}

TEST(DataFiles, AFileLargerThanOneBufferIsReadWhole) {
  TempFolder folder;
  std::string content;
  // The lines come to 128890 bytes, each different from the others, so a lost or repeated stretch
  // shows at the line where it begins.
  for (int n = 0; n < 20000; ++n) content += std::to_string(n) + "\r\n";
  folder.write("BASE3", content);
  // The DataFiles object is gone after this statement; the file reads on because it owns its
  // bytes.
  DataFile file = DataFiles(folder.path()).open("BASE3");
  for (int n = 0; n < 20000; ++n) ASSERT_EQ(file.readLine(), std::to_string(n));
  EXPECT_THROW(file.readLine(), RunEnd);
}

// The format skips columns 1-2, reads 12 from columns 3-4, skips 5-6 and meets x4 in columns 7-8,
// the range the message must name.
TEST(DataFiles, BadNumericFieldNamesFileLineAndColumns) {
  TempFolder folder;
  folder.write("BASE2", "head\r\n  12  x4\r\n");
  DataFiles files(folder.path());
  DataFile file = files.open("BASE2");
  file.readLine();
  float first = 0;
  float second = 0;
  try {
    file.readFields(LineFormat("2X, F2.0, 2X, F2.0"), {FieldTarget(first), FieldTarget(second)});
    FAIL();
  } catch (const RunEnd& end) {
    EXPECT_NE(cp866ToUtf8(end.message()).find("BASE2, строка 2, колонки 7-8"), std::string::npos)
        << end.message();
  }
  // Fields are filled in order, so the one before the bad field already has its value.
  EXPECT_FLOAT_EQ(first, 12.0f);
}

}  // namespace
}  // namespace varmikon

namespace varmikon {
namespace {

// Takes the files from the data folder set at build time and reads them through the same checks as
// a run would.
TEST(DataFiles, ShippedFilesAreCodePage866WithBlanksOnly) {
  for (const char* name : {"BASE1", "BASE2", "BASE3", "BASE10", "BASE20", "BASE30"}) {
    const std::string content = readWholeFile(std::string(VARMIKON_DATA_DIR) + "/" + name);
    ASSERT_FALSE(content.empty()) << name;
    EXPECT_EQ(utf8Problem(name, content), std::nullopt) << name;
    DataFiles files(VARMIKON_DATA_DIR);
    DataFile file = files.open(name);
    int lines = 0;
    // Counts line feeds, so text after the last one, if there is any, is not among the lines read
    // below.
    for (const char c : content) lines += c == '\n';
    for (int n = 0; n < lines; ++n) EXPECT_NO_THROW(file.readLine()) << name << " line " << n + 1;
  }
}

}  // namespace
}  // namespace varmikon
