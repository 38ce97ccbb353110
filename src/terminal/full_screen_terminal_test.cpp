#include "terminal/full_screen_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "terminal/testing/ansi_screen.h"
#include "terminal/testing/pseudo_terminal.h"

namespace varmikon {
namespace {

const std::string kEntered(TerminalMode::enterSequence());
const std::string kLeft(TerminalMode::leaveSequence());

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

// Bytes typed that the program has not read yet.
int pendingInput(int fd) {
  int waiting = 0;
  return ioctl(fd, FIONREAD, &waiting) == 0 ? waiting : 0;
}

size_t count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// A pipe for the error line.
struct ErrorPipe {
  ErrorPipe() {
    if (pipe2(ends, O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  ~ErrorPipe() {
    for (const int end : ends) {
      if (end >= 0) ::close(end);
    }
  }
  // Everything written into the pipe, once its writing end is closed.
  std::string text() {
    ::close(ends[1]);
    ends[1] = -1;
    std::string all;
    char buffer[256];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
      all.append(buffer, static_cast<size_t>(n));
    }
    return all;
  }
  int ends[2];
};

// A full-screen terminal on a pseudo-terminal of 80 by 25, with the screen and line editor
// of one read, and a pipe for the error line.
class FullScreenTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GE(errors.ends[0], 0);
    ASSERT_EQ(tcgetattr(pty.programSide(), &before), 0);
  }
  void TearDown() override {
    terminal.restore();
    EXPECT_FALSE(pty.missedAShownText()) << "the program never showed what a key waited for";
  }

  // The first read: the keys can be typed only once the terminal is in full-screen mode.
  bool firstRead(const std::string& keys) {
    pty.typeWhenShown(kEntered, keys);
    return terminal.readLine(editor);
  }
  // The read after a line draws the screen as the dialog left it; Ctrl-D, typed while the
  // terminal is still in its own mode, ends that read.
  void drawnByTheNextRead() {
    pty.type("\x04");
    LineEditor next(screen);
    EXPECT_FALSE(terminal.readLine(next));
  }
  termios settingsNow() const {
    termios now{};
    tcgetattr(pty.programSide(), &now);
    return now;
  }
  // What a terminal shows after all the bytes sent so far.
  AnsiScreen shown() {
    pty.settle();
    AnsiScreen screen;
    screen.apply(pty.output());
    return screen;
  }

  PseudoTerminal pty;
  ErrorPipe errors;
  termios before{};
  FullScreenTerminal terminal{pty.programSide(), pty.programSide(), errors.ends[1],
                              TerminalCodec("UTF-8")};
  Screen screen;
  LineEditor editor{screen};
};

TEST_F(FullScreenTerminalTest, TypedKeysAreEditedAndShownAsTheModelHoldsThem) {
  screen.moveCursor(5, 1);
  for (const char c : cp(" ВВОД:")) screen.put(static_cast<unsigned char>(c));
  ASSERT_TRUE(firstRead("ab\x7F" "c\xD0\x96\r"));  // Ж
  EXPECT_EQ(editor.text(), "ac" + cp("Ж"));
  EXPECT_EQ(screen.rowText(5, 1, 10), cp(" ВВОД:acЖ "));
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);
  drawnByTheNextRead();
  AnsiScreen terminalShows = shown();
  EXPECT_EQ(terminalShows.differenceFrom(screen), "");
}

// Enter on row 25 scrolls the screen, and the dialog then clears it for its next screen:
// the terminal gets the first read's frame and the next read's, and nothing in between.
TEST_F(FullScreenTerminalTest, BetweenTwoReadsOnlyTheLastFrameIsSent) {
  screen.moveCursor(25, 1);
  for (const char c : cp(" НАЖМИТЕ ENTER")) screen.put(static_cast<unsigned char>(c));
  screen.newLine();  // the pause's line end scrolls: the read is on row 25
  const Screen atFirstRead = screen;
  ASSERT_TRUE(firstRead("\r"));
  ASSERT_EQ(screen.rowText(23, 1, 14), cp(" НАЖМИТЕ ENTER"));  // scrolled once more
  screen.clear(7, 0);
  for (const char c : cp(" СЛЕДУЮЩИЙ ЭКРАН")) screen.put(static_cast<unsigned char>(c));
  drawnByTheNextRead();

  AnsiRenderer expected{TerminalCodec("UTF-8")};
  std::string frames = kEntered + expected.frame(atFirstRead);
  frames += expected.frame(screen);
  pty.settle();
  EXPECT_EQ(pty.output(), frames);
}

TEST_F(FullScreenTerminalTest, ArrowKeysAreNotEchoed) {
  ASSERT_TRUE(firstRead("1\x1b[A\x1b[D" "2\r"));
  EXPECT_EQ(editor.text(), "12");
  drawnByTheNextRead();
  EXPECT_EQ(shown().differenceFrom(screen), "");
}

TEST_F(FullScreenTerminalTest, KeysAfterEnterWaitForTheNextRead) {
  ASSERT_TRUE(firstRead("12\r34\r"));
  EXPECT_EQ(editor.text(), "12");
  LineEditor second(screen);
  ASSERT_TRUE(terminal.readLine(second));
  EXPECT_EQ(second.text(), "34");
  EXPECT_EQ(screen.rowText(2, 1, 3), "34 ");
}

// The tests install no stop handler: Ctrl-Z must not stop the process with the terminal
// in the full screen.
TEST_F(FullScreenTerminalTest, CtrlZWithoutTheStopHandlerStopsNothing) {
  ASSERT_TRUE(firstRead("a\x1A" "b\r"));
  EXPECT_EQ(editor.text(), "ab");
}

TEST_F(FullScreenTerminalTest, LoneEscapeThenDigitsReadsTheDigits) {
  pty.typeWhenShown(kEntered, "\x1b");
  std::thread user([&] {
    // Longer than the Esc delay: the Esc has come alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pty.type("24\r");
  });
  ASSERT_TRUE(terminal.readLine(editor));
  user.join();
  EXPECT_EQ(editor.text(), "24");
}

TEST_F(FullScreenTerminalTest, CtrlDOnAnEmptyLineEndsTheInput) {
  EXPECT_FALSE(firstRead("\x04"));
}

TEST_F(FullScreenTerminalTest, CtrlDWithinALineIsIgnored) {
  ASSERT_TRUE(firstRead("x\x04y\r"));
  EXPECT_EQ(editor.text(), "xy");
}

TEST_F(FullScreenTerminalTest, ClosedTerminalEndsTheInput) {
  std::thread closer([&] {
    pty.waitForOutput(kEntered);
    pty.hangUp();
  });
  EXPECT_FALSE(terminal.readLine(editor));
  closer.join();
}

TEST_F(FullScreenTerminalTest, TerminalIsInItsOwnModeOnlyWhileInFullScreen) {
  ASSERT_TRUE(firstRead("\r"));
  const termios during = settingsNow();
  EXPECT_EQ(during.c_lflag & (ICANON | ECHO | ISIG), 0u);
  terminal.restore();
  EXPECT_TRUE(sameSettings(settingsNow(), before));
  EXPECT_TRUE(shown().cursorVisible());
}

TEST_F(FullScreenTerminalTest, RestoreLeavesTheFullScreenOnceOnly) {
  ASSERT_TRUE(firstRead("\r"));
  terminal.restore();
  terminal.restore();
  pty.settle();
  const std::string output = pty.output();
  EXPECT_EQ(count(output, kLeft), 1u);
  EXPECT_EQ(output.substr(output.size() - kLeft.size()), kLeft);
  EXPECT_TRUE(sameSettings(settingsNow(), before));
}

TEST_F(FullScreenTerminalTest, EndingIsPrintedAfterTheTerminalIsGivenBack) {
  ASSERT_TRUE(firstRead("\r"));
  terminal.printEnding(cp(" ERROR !!!\n"), cp("varmikon: ОШИБКА"));
  pty.settle();
  const std::string output = pty.output();
  EXPECT_LT(output.find(kLeft), output.find(" ERROR !!!"));
  EXPECT_EQ(errors.text(), "varmikon: \xD0\x9E\xD0\xA8\xD0\x98\xD0\x91\xD0\x9A\xD0\x90\n");
  EXPECT_TRUE(sameSettings(settingsNow(), before));
}

TEST_F(FullScreenTerminalTest, LastScreenIsPrintedAsPlainTextOnTheNormalScreen) {
  screen.moveCursor(3, 5);
  for (const char c : cp("ГДЕ ОСТАНОВИЛСЯ")) screen.put(static_cast<unsigned char>(c));
  ASSERT_TRUE(firstRead("\r"));
  terminal.showLastScreen(screen);
  terminal.printEnding(cp(" ERROR !!!\n"), "");
  pty.settle();
  const std::string output = pty.output();
  const size_t left = output.find(kLeft);
  // Rows 1 and 2 are blank; the pseudo terminal turns each line feed into CR LF.
  const size_t text = output.find("\r\n\r\n    ГДЕ ОСТАНОВИЛСЯ");
  ASSERT_NE(text, std::string::npos);
  EXPECT_LT(left, text);
  EXPECT_LT(text, output.find(" ERROR !!!"));
  EXPECT_EQ(output.find("\x1b[", text), std::string::npos) << "no escape after the restore";
}

TEST_F(FullScreenTerminalTest, SmallWindowShowsTheNoticeUntilItIsLargeEnough) {
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  const std::string noticeStart = notice.substr(0, notice.find(" / "));
  screen.moveCursor(3, 1);
  for (const char c : std::string("GRID")) screen.put(static_cast<unsigned char>(c));
  pty.resize(20, 70);
  std::thread user([&] {
    const bool noticeShown = pty.waitForOutput(noticeStart);
    const size_t afterNotice = pty.output().size();
    pty.resize(25, 80);
    kill(getpid(), SIGWINCH);
    const bool gridBack = pty.waitForOutput("GRID", afterNotice);
    pty.type("\r");
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(gridBack);
  });
  EXPECT_TRUE(terminal.readLine(editor));
  user.join();
  const std::string output = pty.output();
  EXPECT_LT(output.find(noticeStart), output.find("GRID"));
}

// The user's side: waits for the notice, types keys on it, then makes the window 80 by 25
// again; once the grid is back, types the line for the read.
void typeOnTheNoticeThenEnlarge(PseudoTerminal& pty, const std::string& notice,
                                const std::string& blind, const std::string& line) {
  const bool noticeShown = pty.waitForOutput(notice);
  pty.type(blind);
  // The blind keys reach the program before the window changes again.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  for (int n = 0; n < 100 && pendingInput(pty.programSide()) > 0; ++n) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pty.settle();
  const size_t afterNotice = pty.output().size();
  pty.resize(25, 80);
  kill(getpid(), SIGWINCH);
  const bool gridBack = pty.waitForOutput("\x1b[?25h", afterNotice);
  pty.type(line);
  EXPECT_TRUE(noticeShown);
  EXPECT_TRUE(gridBack);
}

TEST_F(FullScreenTerminalTest, NoticeOnAWideEnoughWindowIsOneLine) {
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  pty.resize(10, 140);
  std::thread user([&] { typeOnTheNoticeThenEnlarge(pty, notice, "", "\r"); });
  EXPECT_TRUE(terminal.readLine(editor));
  user.join();
}

// What the user typed while the notice hid the grid answers nothing; Ctrl-C still counts.
TEST_F(FullScreenTerminalTest, KeysTypedOnTheNoticeAreDropped) {
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  const std::string noticeStart = notice.substr(0, notice.find(" / "));
  pty.resize(24, 80);
  std::thread user([&] { typeOnTheNoticeThenEnlarge(pty, noticeStart, "ls\r", "ok\r"); });
  ASSERT_TRUE(terminal.readLine(editor));
  user.join();
  EXPECT_EQ(editor.text(), "ok");
}

TEST_F(FullScreenTerminalTest, CtrlCOnTheNoticeStillEndsTheRun) {
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  pty.resize(24, 80);
  pty.typeWhenShown(notice.substr(0, notice.find(" / ")), "x\x03");
  EXPECT_THROW(terminal.readLine(editor), RunEnd);
}

TEST_F(FullScreenTerminalTest, CommandRunsWithTheTerminalAsItWasAndTheGridComesBack) {
  screen.moveCursor(2, 1);
  for (const char c : std::string("PAUSE")) screen.put(static_cast<unsigned char>(c));
  ASSERT_TRUE(firstRead("\r"));
  const std::string settingsFile = ::testing::TempDir() + "/settings-during-command";
  const std::string prompt = "-- \xD0\xBD\xD0\xB0\xD0\xB6\xD0\xBC\xD0\xB8\xD1\x82\xD0\xB5 Enter / press Enter --";
  pty.settle();
  const size_t beforeCommand = pty.output().size();
  pty.typeWhenShown(prompt, "\r");
  terminal.runCommand("stty -a < " + pty.programSidePath() + " > " + settingsFile);
  // The grid comes back with the next read.
  pty.typeWhenShown(kEntered, "\x04");
  LineEditor next(screen);
  EXPECT_FALSE(terminal.readLine(next));

  std::ifstream file(settingsFile);
  std::stringstream settings;
  settings << file.rdbuf();
  EXPECT_NE(settings.str().find(" icanon"), std::string::npos) << settings.str();
  EXPECT_EQ(settings.str().find("-icanon"), std::string::npos) << settings.str();
  EXPECT_EQ(settings.str().find("-echo "), std::string::npos) << settings.str();

  ASSERT_TRUE(pty.waitForOutput("PAUSE", beforeCommand));
  pty.settle();
  const std::string output = pty.output().substr(beforeCommand);
  const size_t left = output.find(kLeft);
  const size_t asked = output.find(prompt);
  const size_t back = output.find(kEntered);
  const size_t grid = output.find("PAUSE");
  EXPECT_LT(left, asked);
  EXPECT_LT(asked, back);
  EXPECT_LT(back, grid);
  EXPECT_EQ(settingsNow().c_lflag & ICANON, 0u);
  AnsiScreen terminalShows;
  terminalShows.apply(output.substr(back));
  EXPECT_EQ(terminalShows.differenceFrom(screen), "");
}

TEST_F(FullScreenTerminalTest, CommandThatChangesTheSettingsDoesNotChangeWhatIsGivenBack) {
  ASSERT_TRUE(firstRead("\r"));
  pty.typeWhenShown("press Enter --", "\r");
  terminal.runCommand("stty -echo -icanon -isig < " + pty.programSidePath());
  // Until the next read takes the full screen again, the terminal is as it was.
  EXPECT_TRUE(sameSettings(settingsNow(), before));
  pty.typeWhenShown(kEntered, "\x04");
  LineEditor next(screen);
  EXPECT_FALSE(terminal.readLine(next));
  EXPECT_EQ(settingsNow().c_lflag & ICANON, 0u);
  terminal.restore();
  EXPECT_TRUE(sameSettings(settingsNow(), before));
}

}  // namespace
}  // namespace varmikon
