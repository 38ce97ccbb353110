#include "terminal/piped_terminal.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "screen/console.h"
#include "codepage/cp866.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

// The text of a file, read from its descriptor.
std::string fileText(int fd) {
  std::string text(1 << 12, '\0');
  const ssize_t size = ::pread(fd, text.data(), text.size(), 0);
  text.resize(size > 0 ? static_cast<size_t>(size) : 0);
  return text;
}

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
  // What the terminal wrote out, once the run is over.
  std::string output() {
    terminal_.restore();
    return contents(output_);
  }
  std::string errors() const { return contents(errors_); }
  // What the terminal has written out so far, the run going on: read from the file itself,
  // past the stream's buffer.
  std::string writtenSoFar() const { return fileText(fileno(output_)); }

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

// Answers that are there already are taken without writing out the screens between them:
// the screens go out when the program would wait for more, and at the end.
TEST(PipedTerminal, ScreensBetweenAnswersAtHandGoOutTogether) {
  PipedRun run("1\n2\n");
  Console console(run.terminal());
  console.writeLines(kPrompt);
  std::int32_t number = 0;
  console.readNumber(number);  // the first read would wait: the prompt goes out first
  console.readNumber(number);
  EXPECT_EQ(run.writtenSoFar(), "\n         ВВЕДИТЕ НОМЕР\n");
  EXPECT_EQ(run.output(),
            "\n         ВВЕДИТЕ НОМЕР\n"
            "\n         ВВЕДИТЕ НОМЕР\n1\n");
}

// Whether some text has come to a file written by another thread, within ten seconds.
bool comesToFile(int fd, const std::string& text) {
  for (int waited = 0; waited < 10000; ++waited) {
    if (fileText(fd).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// With the answer not there yet, the screen that asks for it has gone out before the
// program waits: a user at the other end of a pipe sees the question.
TEST(PipedTerminal, ScreenGoesOutBeforeTheProgramWaitsForItsAnswer) {
  int answers[2];
  ASSERT_EQ(::pipe(answers), 0);
  std::FILE* input = ::fdopen(answers[0], "r");
  std::FILE* output = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  ASSERT_TRUE(input && output && errors);
  bool asked = false;
  std::int32_t number = 0;
  {
    PipedTerminal terminal(input, output, errors, TerminalCodec("UTF-8"));
    Console console(terminal);
    console.writeLines(kPrompt);
    std::thread user([&] {
      asked = comesToFile(fileno(output), "ВВЕДИТЕ НОМЕР");
      EXPECT_EQ(::write(answers[1], "5\n", 2), 2);
    });
    console.readNumber(number);
    user.join();
  }
  EXPECT_TRUE(asked);
  EXPECT_EQ(number, 5);
  ::close(answers[1]);
  std::fclose(input);
  std::fclose(output);
  std::fclose(errors);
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
