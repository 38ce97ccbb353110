#include "terminal/piped_terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

// Standard input and output of a piped run, held in temporary files.
class PipedRun {
 public:
  explicit PipedRun(const std::string& answers, const std::string& codeset = "UTF-8")
      : input_(std::tmpfile()), output_(std::tmpfile()), errors_(std::tmpfile()),
        terminal_(input_, output_, errors_, TerminalCodec(codeset)) {
    std::fwrite(answers.data(), 1, answers.size(), input_);
    std::rewind(input_);
  }
  ~PipedRun() {
    std::fclose(input_);
    std::fclose(output_);
    std::fclose(errors_);
  }
  PipedTerminal& terminal() { return terminal_; }
  static std::string contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    int c = 0;
    while ((c = std::fgetc(file)) != EOF) text += static_cast<char>(c);
    return text;
  }
  std::string output() const { return contents(output_); }
  std::string errors() const { return contents(errors_); }

 private:
  std::FILE* input_;
  std::FILE* output_;
  std::FILE* errors_;
  PipedTerminal terminal_;
};

const LineFormat kPrompt(R"(/, 10X, "ВВЕДИТЕ НОМЕР   ")");

TEST(PipedTerminal, PrintsTheScreenBeforeEachReadAsATranscript) {
  PipedRun run("12\r\nИванов\n");
  Console console(run.terminal());
  console.writeLines(kPrompt);
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_EQ(number, 12);  // the CR before the line feed is not part of the answer
  EXPECT_EQ(console.readTextLine(80), cp("Иванов") + std::string(74, ' '));
  // Rows up to the last non-blank one, trailing blanks cut; the echo is in the second.
  EXPECT_EQ(run.output(),
            "\n         ВВЕДИТЕ НОМЕР\n"
            "\n         ВВЕДИТЕ НОМЕР\n12\n");
}

TEST(PipedTerminal, EndOfInputEndsTheRun) {
  PipedRun run("");
  Console console(run.terminal());
  std::int32_t number = 0;
  EXPECT_THROW(console.readNumber(number), RunEnd);
}

TEST(PipedTerminal, LastLineWithoutLineFeedIsStillAnAnswer) {
  PipedRun run("7");
  Console console(run.terminal());
  std::int32_t number = 0;
  console.readNumber(number);
  EXPECT_EQ(number, 7);
}

TEST(PipedTerminal, TypedTextInAnotherEncodingAndControlBytes) {
  // "Да" in KOI8-R, then a NUL and an escape among Latin letters.
  PipedRun run(std::string("\xE4\xC1\n") + std::string("a\0b\x1b" "c\n", 6), "KOI8-R");
  Console console(run.terminal());
  EXPECT_EQ(console.readTextLine(2), cp("Да"));
  EXPECT_EQ(console.readTextLine(4), "a?b?");
}

TEST(PipedTerminal, LineAtAPauseIsNotedNotRun) {
  PipedRun run("echo Привет > SHOULD-NOT-EXIST\n");
  Console console(run.terminal());
  console.pause(cp(" ДАЛЕЕ"));
  EXPECT_EQ(run.output(), " ДАЛЕЕ\n"
                          "(строка паузы \"echo Привет > SHOULD-NOT-EXIST\" не выполнена: команды "
                          "выполняются только с клавиатуры)\n");
  EXPECT_FALSE(std::filesystem::exists("SHOULD-NOT-EXIST"));
}

TEST(PipedTerminal, EndingTextsGoToTheirStreams) {
  PipedRun run("");
  run.terminal().printEnding(" ERROR !!!\n", cp("varmikon: ошибка"));
  EXPECT_EQ(run.output(), " ERROR !!!\n");
  EXPECT_EQ(run.errors(), "varmikon: ошибка\n");
}

}  // namespace
}  // namespace varmikon
