// The full-screen back end on a real terminal: programs run in a tmux window of 80 by 25,
// keys are sent as a user types them, and the window is read back.

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "codepage/cp866.h"
#include "codepage/testing/case_name.h"
#include "control/testing/process_run.h"
#include "control/testing/road_of_one_run.h"
#include "files/testing/temp_folder.h"
#include "terminal/full_screen_terminal.h"
#include "terminal/testing/tmux_session.h"

namespace varmikon {
namespace {

const std::string kProbe = VARMIKON_FULL_SCREEN_PROBE;
const std::string kProgram = VARMIKON_BINARY;

// The row of the window's text, counted from 1.
std::string row(const std::string& screen, int number) {
  size_t start = 0;
  for (int n = 1; n < number && start != std::string::npos; ++n) {
    start = screen.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return {};
  return screen.substr(start, screen.find('\n', start) - start);
}

bool holds(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}


// The text and background codes in force where text first stands in a window captured
// with its colours; 0 where none was set.
std::pair<int, int> coloursWhere(const std::string& screen, const std::string& text) {
  std::pair<int, int> colours{0, 0};
  const std::string before = screen.substr(0, screen.find(text));
  const std::regex sgr("\x1b\\[([0-9;]*)m");
  for (auto m = std::sregex_iterator(before.begin(), before.end(), sgr);
       m != std::sregex_iterator(); ++m) {
    std::stringstream parameters((*m)[1].str());
    for (std::string code; std::getline(parameters, code, ';');) {
      const int value = code.empty() ? 0 : std::stoi(code);
      if (value == 0) colours = {0, 0};
      if ((value >= 30 && value <= 37) || (value >= 90 && value <= 97)) colours.first = value;
      if (value >= 40 && value <= 47) colours.second = value;
    }
  }
  return colours;
}

// A session whose shell has shown its prompt, with the terminal settings found then.
class FullScreenTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    session.emplace();
    ASSERT_TRUE(session->started()) << "the shell in the tmux window never answered";
    settingsBefore = session->terminalSettings();
  }

  // Starts the probe dialog; its exit status is printed after it on the normal screen.
  void startProbe() {
    session->typeLine("sh -c 'echo $$ > probe.pid; exec " + kProbe + "'; echo status=$?");
    ASSERT_TRUE(session->waitForText("НАЖМИТЕ ENTER")) << session->capture();
    ASSERT_TRUE(session->alternateScreen());
  }
  // Starts the program on the shipped data and answers the road up to the city number; its
  // exit status is printed after it as ended-N.
  void startRunAtTheRegionPrompt() {
    copyShippedData(session->folder());
    session->typeLine(kProgram + "; echo 'ended'-$?");
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }));
    const auto& road = roadOfOneRun();
    for (size_t k = 0; std::string(road[k].question) != "region number"; ++k) {
      session->typeLine(road[k].line);
    }
    ASSERT_TRUE(session->waitForText("ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА")) << session->capture();
  }
  // After the run: its status and the terminal as it was before.
  void expectEndedAndRestored(int status) {
    ASSERT_TRUE(session->waitForText("status=" + std::to_string(status))) << session->capture();
    EXPECT_FALSE(session->alternateScreen());
    EXPECT_EQ(session->format("#{cursor_flag}"), "1");
    EXPECT_EQ(session->terminalSettings(), settingsBefore);
  }

  std::optional<TmuxSession> session;
  std::string settingsBefore;
};

TEST_F(FullScreenTmuxTest, DialogRunsInFullScreenAndTheTerminalComesBack) {
  startProbe();
  const std::string title = session->capture();
  EXPECT_EQ(row(title, 3), "                             ┌────────────────┐");
  EXPECT_EQ(row(title, 4), "                             │ ПРОБА  ЭКРАНА  │");
  EXPECT_EQ(row(title, 7), " НАЖМИТЕ ENTER");
  EXPECT_EQ(session->format("#{cursor_y},#{cursor_x}"), "7,0");  // row 8, column 1

  session->type("abc");
  ASSERT_TRUE(session->waitFor([](const std::string& s) { return row(s, 8) == "abc"; }));
  EXPECT_EQ(session->format("#{cursor_y},#{cursor_x}"), "7,3");
  for (int n = 0; n < 3; ++n) session->press("BSpace");
  ASSERT_TRUE(session->waitFor([](const std::string& s) { return row(s, 8).empty(); }));
  session->press("Up");  // not echoed
  session->press("Enter");

  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО"));
  session->typeLine("42");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ТЕКСТ"));
  EXPECT_TRUE(holds(session->capture(), "ЧИСЛО =    42"));
  session->typeLine("Тест ok");
  ASSERT_TRUE(session->waitForText("КОНЕЦ ПРОБЫ"));
  EXPECT_TRUE(holds(session->capture(), "ТЕКСТ: [Тест ok             ]"));
  session->press("Enter");
  expectEndedAndRestored(0);
}

TEST_F(FullScreenTmuxTest, GridShowsItsColours) {
  startProbe();
  // The title white on red; a positioned text yellow on blue; the pause message takes the
  // colours of the cells it is written on.
  const std::string screen = session->capture(true);
  EXPECT_EQ(coloursWhere(screen, "ПРОБА"), std::make_pair(97, 41));
  EXPECT_EQ(coloursWhere(screen, "ЖЁЛТЫЙ НА СИНЕМ"), std::make_pair(93, 44));
  EXPECT_EQ(coloursWhere(screen, "НАЖМИТЕ"), std::make_pair(97, 41));
}

TEST_F(FullScreenTmuxTest, BadNumberEndsTheRunWithItsErrorLineOnTheNormalScreen) {
  startProbe();
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО"));
  session->typeLine("1.5");
  expectEndedAndRestored(1);
  EXPECT_TRUE(holds(session->capture(), "varmikon: ответ \"1.5\""));
}

TEST_F(FullScreenTmuxTest, CtrlDOnAnEmptyLineEndsTheRun) {
  startProbe();
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО"));
  session->press("C-d");
  expectEndedAndRestored(1);
  EXPECT_TRUE(holds(session->capture(), "varmikon: ввод закончился"));
}

TEST_F(FullScreenTmuxTest, CtrlCEndsTheRun) {
  startProbe();
  session->type("12");
  session->press("C-c");
  expectEndedAndRestored(1);
  EXPECT_TRUE(holds(session->capture(), "varmikon: работа прервана (Ctrl-C)"));
}

struct SignalCase {
  int signal;
  const char* message;
};

void PrintTo(const SignalCase& c, std::ostream* os) { *os << "signal " << c.signal; }

class FullScreenSignalTest : public FullScreenTmuxTest,
                             public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FullScreenSignalTest, SignalEndsTheRun) {
  startProbe();
  const pid_t probe = std::stoi(session->readFile("probe.pid"));
  ASSERT_EQ(kill(probe, GetParam().signal), 0);
  expectEndedAndRestored(1);
  EXPECT_TRUE(holds(session->capture(), GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    TermAndHangUp, FullScreenSignalTest,
    ::testing::Values(SignalCase{SIGTERM, "varmikon: работа остановлена (SIGTERM)"},
                      SignalCase{SIGHUP, "(SIGHUP)"}),
    [](const auto& info) { return caseName("SIG", sigabbrev_np(info.param.signal)); });
INSTANTIATE_TEST_SUITE_P(EveryOtherEndingSignal, FullScreenSignalTest,
                         ::testing::Values(SignalCase{SIGQUIT, "сигналом SIGQUIT"},
                                           SignalCase{SIGUSR1, "сигналом SIGUSR1"},
                                           SignalCase{SIGUSR2, "сигналом SIGUSR2"},
                                           SignalCase{SIGALRM, "сигналом SIGALRM"},
                                           SignalCase{SIGPIPE, "сигналом SIGPIPE"}),
                         [](const auto& info) {
                           return caseName("SIG", sigabbrev_np(info.param.signal));
                         });

TEST_F(FullScreenTmuxTest, SignalInheritedAsIgnoredStaysIgnored) {
  session->typeLine("sh -c 'trap \"\" HUP; echo $$ > probe.pid; exec " + kProbe +
                    "'; echo status=$?");
  ASSERT_TRUE(session->waitForText("НАЖМИТЕ ENTER")) << session->capture();
  ASSERT_EQ(kill(std::stoi(session->readFile("probe.pid")), SIGHUP), 0);
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО")) << session->capture();
  EXPECT_TRUE(session->alternateScreen());
  session->press("C-c");
  expectEndedAndRestored(1);
}

// The echo of a line typed up to column 80 leaves the cursor there, on the same row.
TEST_F(FullScreenTmuxTest, CursorShownInColumn80WhileItStandsPastIt) {
  startProbe();
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО"));
  session->typeLine("42");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ТЕКСТ"));
  const std::string promptRow = session->format("#{cursor_y}");
  session->type(std::string(80, 'x'));
  ASSERT_TRUE(session->waitForText(std::string(80, 'x'))) << session->capture();
  EXPECT_EQ(session->format("#{cursor_y},#{cursor_x}"), promptRow + ",79");
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ТЕКСТ: [xxxx")) << session->capture();
  // Enter went to the next row only: the echo stands right under the typed line.
  const std::string screen = session->capture();
  EXPECT_EQ(row(screen, std::stoi(promptRow) + 2).rfind("ТЕКСТ: [", 0), 0u) << screen;
  session->press("C-c");
  expectEndedAndRestored(1);
}

TEST_F(FullScreenTmuxTest, SmallWindowShowsTheNoticeAndTheGridComesBack) {
  startProbe();
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  const std::string russian = notice.substr(0, notice.find(" / "));
  session->resize(20, 70);
  ASSERT_TRUE(session->waitForText(russian)) << session->capture();
  EXPECT_FALSE(holds(session->capture(), "ПРОБА"));
  session->resize(24, 80);  // one row short is still too small
  ASSERT_TRUE(session->waitForText(russian)) << session->capture();
  session->resize(25, 80);
  ASSERT_TRUE(session->waitForText("ПРОБА  ЭКРАНА")) << session->capture();
  const std::string screen = session->capture();
  EXPECT_FALSE(holds(screen, russian));
  EXPECT_EQ(row(screen, 7), " НАЖМИТЕ ENTER");
  session->type("x");  // the dialog goes on where it was
  ASSERT_TRUE(session->waitFor([](const std::string& s) { return row(s, 8) == "x"; }));
}

// Keys typed while the notice hides the grid answer nothing: not the pause they would have
// gone on from, nor, typed as a command, the shell.
TEST_F(FullScreenTmuxTest, KeysTypedWhileTheNoticeShowsAreDropped) {
  startProbe();
  const std::string notice = cp866ToUtf8(FullScreenTerminal::smallWindowNotice());
  const std::string russian = notice.substr(0, notice.find(" / "));
  session->resize(24, 80);
  ASSERT_TRUE(session->waitForText(russian)) << session->capture();
  EXPECT_TRUE(holds(russian, "КЛАВИШИ ПОКА НЕ ПРИНИМАЮТСЯ"));
  session->typeLine("touch TYPED-BLIND");
  session->press("Enter");
  // The blind keys reach the program before the window changes again.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session->resize(25, 80);
  ASSERT_TRUE(session->waitForText("ПРОБА  ЭКРАНА")) << session->capture();
  const std::string screen = session->capture();
  EXPECT_EQ(row(screen, 7), " НАЖМИТЕ ENTER");
  EXPECT_EQ(row(screen, 8), "") << "nothing typed blind stands on the pause line";
  EXPECT_FALSE(holds(screen, "ВВЕДИТЕ ЧИСЛО"));
  session->typeLine("x");  // one character: the pause goes on, no command runs
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО")) << session->capture();
  EXPECT_FALSE(std::filesystem::exists(session->folder() + "/TYPED-BLIND"));
  session->press("C-c");
  expectEndedAndRestored(1);
}

TEST_F(FullScreenTmuxTest, CommandAtThePauseRunsOnTheNormalScreen) {
  startProbe();
  session->typeLine("echo 'FROM'-THE-SHELL");
  ASSERT_TRUE(session->waitForText("-- нажмите Enter / press Enter --")) << session->capture();
  EXPECT_FALSE(session->alternateScreen());
  EXPECT_TRUE(holds(session->capture(), "FROM-THE-SHELL"));
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО")) << session->capture();
  EXPECT_TRUE(session->alternateScreen());
  const std::string screen = session->capture();
  EXPECT_EQ(row(screen, 4), "                             │ ПРОБА  ЭКРАНА  │");
  EXPECT_EQ(row(screen, 8), "echo 'FROM'-THE-SHELL");
}

// The program itself waits at its first screen in full screen; Ctrl-C there ends the run
// and leaves the terminal as it found it.
TEST_F(FullScreenTmuxTest, ProgramStartsInFullScreenAndCtrlCGivesTheTerminalBack) {
  session->typeLine(kProgram + "; echo 'ended'-$?");  // only the output reads ended-
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }))
      << session->capture();
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
  EXPECT_TRUE(holds(session->capture(), "varmikon: работа прервана (Ctrl-C)"));
  EXPECT_FALSE(session->alternateScreen());
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
}

// A whole run typed key by key on the terminal: the typed Cyrillic name stands in the
// report in code page 866, the report is the one the same answers give through standard
// input, and the terminal comes back as it was.
TEST_F(FullScreenTmuxTest, WholeRunTypedOnTheTerminal) {
  copyShippedData(session->folder());
  session->typeLine(kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }));
  for (const RoadAnswer& answer : roadOfOneRun()) session->typeLine(answer.line);
  ASSERT_TRUE(session->waitForText("ended-0")) << session->capture();
  EXPECT_FALSE(session->alternateScreen());
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
  const std::string report = session->readFile("OUT");
  EXPECT_TRUE(holds(report, cp("Иванов И.И., АФ, 3 курс, гр. 31")));

  const std::string piped = session->folder() + "/piped";
  std::filesystem::create_directory(piped);
  copyShippedData(piped);
  std::ofstream(piped + "/answers") << roadAnswers();
  session->typeLine("(cd piped && " + kProgram + " < answers > /dev/null; echo 'piped'-$?)");
  ASSERT_TRUE(session->waitForText("piped-0")) << session->capture();
  EXPECT_EQ(report, session->readFile("piped/OUT"));
}


// The title screen on the terminal while its pause waits: moved up one row by the pause
// message's line end, as the screen model holds it.
TEST_F(FullScreenTmuxTest, TitleScreenOnTheTerminal) {
  copyShippedData(session->folder());
  session->typeLine(kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session->waitForText("ДЛЯ HАЧАЛА РАБОТЫ")) << session->capture();
  const std::string screen = session->capture();
  EXPECT_EQ(row(screen, 2), std::string(28, ' ') + "КАФЕДРА АРХИТЕКТУРЫ КРОЗ");
  EXPECT_EQ(row(screen, 4), std::string(35, ' ') + "ПРОГРАММА");
  std::string doubleLine;
  for (int i = 0; i < 45; ++i) doubleLine += "═";
  EXPECT_EQ(row(screen, 6), std::string(17, ' ') + doubleLine);
  EXPECT_EQ(row(screen, 15), std::string(17, ' ') + doubleLine);
  // The block letters from column 18; the V begins in that column on its first three rows.
  for (int r = 8; r <= 10; ++r) EXPECT_EQ(row(screen, r).find("▓"), 17u) << "row " << r;
  EXPECT_EQ(row(screen, 17),
            std::string(15, ' ') + "ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ   ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ");
  EXPECT_EQ(row(screen, 24), "    ДЛЯ HАЧАЛА РАБОТЫ HАЖМИТЕ КЛАВИШУ \"ENTER\"");
  EXPECT_EQ(session->format("#{cursor_y},#{cursor_x}"), "24,0");  // row 25, column 1
  const std::string coloured = session->capture(true);
  EXPECT_EQ(coloursWhere(coloured, "КАФЕДРА").first, 92);   // light green
  EXPECT_EQ(coloursWhere(coloured, "ПРОГРАММА").first, 95);  // light magenta
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
}

// A city number without a city, typed on the terminal: the list is drawn again from its
// first row, so the first cities stay in sight, with the refusal under the prompt.
TEST_F(FullScreenTmuxTest, RefusedCityNumberKeepsTheWholeListInSight) {
  ASSERT_NO_FATAL_FAILURE(startRunAtTheRegionPrompt());
  session->typeLine("99");
  ASSERT_TRUE(session->waitForText("НЕТ ТАКОГО НОМЕРА")) << session->capture();
  const std::string screen = session->capture();
  EXPECT_EQ(row(screen, 5).rfind("    Алма-Ата", 0), 0u) << screen;
  EXPECT_EQ(row(screen, 23), std::string(18, ' ') + "*?* ВВЕДИТЕ НОМЕР РАЙОНА СТРОИТЕЛЬСТВА");
  EXPECT_EQ(row(screen, 24),
            std::string(9, ' ') + "*!* НЕТ ТАКОГО НОМЕРА. ВВЕДИТЕ ЧИСЛО ОТ 1 ДО 45");
  EXPECT_EQ(session->format("#{cursor_y},#{cursor_x}"), "24,0");  // row 25, column 1
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
}

// Ctrl-C or SIGTERM in the middle of the dialog, at the room number: the terminal comes
// back and the report holds the banner, the two identification lines and the region section.
TEST_F(FullScreenTmuxTest, InterruptInTheMiddleOfTheDialog) {
  for (const bool bySignal : {false, true}) {
    copyShippedData(session->folder());
    session->typeLine("sh -c 'echo $$ > program.pid; exec " + kProgram + "'; echo 'ended'-$?");
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }));
    const auto& road = roadOfOneRun();
    size_t k = 0;
    for (; std::string(road[k].question) != "room number"; ++k) session->typeLine(road[k].line);
    ASSERT_TRUE(session->waitForText("ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ")) << session->capture();
    if (bySignal) {
      ASSERT_EQ(kill(std::stoi(session->readFile("program.pid")), SIGTERM), 0);
    } else {
      session->press("C-c");
    }
    ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
    EXPECT_TRUE(holds(session->capture(), bySignal ? "(SIGTERM)" : "(Ctrl-C)"));
    EXPECT_FALSE(session->alternateScreen());
    EXPECT_EQ(session->terminalSettings(), settingsBefore);
    const std::string report = session->readFile("OUT");
    int lines = 0;
    for (const char c : report) lines += c == '\n';
    EXPECT_EQ(lines, road[k].reportLinesBefore) << (bySignal ? "SIGTERM" : "Ctrl-C");
    EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
    session->typeLine("clear");
  }
}

// The program started on the shipped data, typed up to the room number; its process id is
// in program.pid.
class ProgramAtTheRoomPrompt : public FullScreenTmuxTest {
 protected:
  void startAtRoomNumber() {
    copyShippedData(session->folder());
    session->typeLine("sh -c 'echo $$ > program.pid; exec " + kProgram + "'; echo 'ended'-$?");
    ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }));
    const auto& road = roadOfOneRun();
    for (size_t k = 0; std::string(road[k].question) != "room number"; ++k) {
      session->typeLine(road[k].line);
    }
    ASSERT_TRUE(session->waitForText("ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ")) << session->capture();
  }
  pid_t program() { return std::stoi(session->readFile("program.pid")); }
};

TEST_F(ProgramAtTheRoomPrompt, QuitAndUserSignalsRestoreTheTerminalWithOneLine) {
  for (const auto& [signal, line] : {std::pair{SIGQUIT, "varmikon: работа прервана сигналом SIGQUIT"},
                                     std::pair{SIGUSR1, "varmikon: работа прервана сигналом SIGUSR1"}}) {
    startAtRoomNumber();
    ASSERT_EQ(kill(program(), signal), 0);
    ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
    const std::string screen = session->capture();
    EXPECT_TRUE(holds(screen, line)) << screen;
    EXPECT_EQ(screen.find("varmikon:"), screen.rfind("varmikon:")) << "one line only";
    EXPECT_FALSE(session->alternateScreen());
    EXPECT_EQ(session->format("#{cursor_flag}"), "1");
    EXPECT_EQ(session->terminalSettings(), settingsBefore);
    session->typeLine("clear");
  }
}

// The run stopped by kill -TSTP or by Ctrl-Z typed on the full screen.
class ProgramStopped : public ProgramAtTheRoomPrompt,
                       public ::testing::WithParamInterface<bool> {};

TEST_P(ProgramStopped, StopLeavesTheFullScreenAndFgBringsItBackRedrawn) {
  startAtRoomNumber();
  if (GetParam()) {
    session->press("C-z");
  } else {
    ASSERT_EQ(kill(program(), SIGTSTP), 0);
  }
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return !session->alternateScreen(); }))
      << session->capture();
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
  session->typeLine("fg");
  ASSERT_TRUE(session->waitFor([&](const std::string& screen) {
    return session->alternateScreen() && holds(screen, "ВВЕДИТЕ НОМЕР ПОМЕЩЕНИЯ");
  })) << session->capture();
  // Keys come one by one again and the dialog goes on: the room is echoed with its box.
  session->typeLine("2");
  ASSERT_TRUE(session->waitForText("ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ")) << session->capture();
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
}

INSTANTIATE_TEST_SUITE_P(ByKillAndByCtrlZ, ProgramStopped, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CtrlZ" : "KillTstp"; });

// Run in place of the window's shell, the program's process group has no shell to continue
// it, and the system does not stop it: Ctrl-Z leaves it in the full screen, keys one by one.
TEST_F(FullScreenTmuxTest, CtrlZWithoutAShellToContinueKeepsTheFullScreen) {
  session->typeLine("exec " + kProbe);
  ASSERT_TRUE(session->waitForText("НАЖМИТЕ ENTER")) << session->capture();
  session->press("C-z");
  session->type("x");
  ASSERT_TRUE(session->waitFor([](const std::string& s) { return row(s, 8) == "x"; }))
      << session->capture();
  EXPECT_TRUE(session->alternateScreen());
  EXPECT_TRUE(holds(session->capture(), "ПРОБА  ЭКРАНА"));
  session->press("Enter");
  ASSERT_TRUE(session->waitForText("ВВЕДИТЕ ЧИСЛО")) << session->capture();
}

// A lone Esc is a key of its own: the number typed after it is the number read, here 24,
// Moscow, and not 4.
TEST_F(FullScreenTmuxTest, EscapeThenTheCityNumberPicksThatCity) {
  ASSERT_NO_FATAL_FAILURE(startRunAtTheRegionPrompt());
  session->press("Escape");
  session->typeLine("24");
  ASSERT_TRUE(session->waitForText("ВЫ ХОТИТЕ ВНЕСТИ ИЗМЕНЕНИЯ")) << session->capture();
  EXPECT_TRUE(holds(session->capture(), "ГОРОД  Москва")) << session->capture();
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
}

// Without cursor addressing the screens come as the plain transcript, read with the keyboard.
TEST_F(FullScreenTmuxTest, DumbTerminalGetsThePlainTranscript) {
  copyShippedData(session->folder());
  session->typeLine("TERM=dumb " + kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session->waitForText("ДЛЯ HАЧАЛА РАБОТЫ")) << session->capture();
  EXPECT_FALSE(session->alternateScreen());
  // Plain text: none of the title screen's colours are sent.
  EXPECT_EQ(coloursWhere(session->capture(true), "КАФЕДРА"), std::make_pair(0, 0));
  // The terminal edits the line: Enter at the pause goes on to the next screen.
  session->press("Enter");
  ASSERT_TRUE(session->waitFor([](const std::string& screen) {
    return screen.find("КАФЕДРА") != screen.rfind("КАФЕДРА") ||
           screen.find("КАФЕДРА") == std::string::npos;
  })) << session->capture();
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
  EXPECT_TRUE(holds(session->capture(), "varmikon: работа прервана (Ctrl-C)"));
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
}

// The keyboard of a terminal without cursor addressing is still the user's own: a line typed
// at a pause runs as a command, as on the full screen, while an answer file's never does.
TEST_F(FullScreenTmuxTest, DumbTerminalRunsACommandTypedAtThePause) {
  copyShippedData(session->folder());
  session->typeLine("TERM=dumb " + kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session->waitForText("ДЛЯ HАЧАЛА РАБОТЫ")) << session->capture();
  session->typeLine("echo typed > COMMAND-RAN");
  ASSERT_TRUE(session->waitFor([&](const std::string&) {
    return session->readFile("COMMAND-RAN") == "typed\n";
  })) << session->capture();
  EXPECT_FALSE(holds(session->capture(), "не выполнена"));
  session->press("C-c");
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
  EXPECT_EQ(session->terminalSettings(), settingsBefore);
}

// Baku's degree-days (about 1700) fall below the economic tables: the run stops with
// " ERROR !!!", and the last screen, the thicknesses with their change box, stands above it
// on the normal screen.
TEST_F(FullScreenTmuxTest, DegreeDayStopShowsTheLastScreenAboveTheError) {
  copyShippedData(session->folder());
  session->typeLine(kProgram + "; echo 'ended'-$?");
  ASSERT_TRUE(session->waitFor([&](const std::string&) { return session->alternateScreen(); }));
  for (const RoadAnswer& answer : roadOfOneRun()) {
    session->typeLine(std::string(answer.question) == "region number" ? "5" : answer.line);
  }
  ASSERT_TRUE(session->waitForText("ended-1")) << session->capture();
  EXPECT_FALSE(session->alternateScreen());
  const std::string screen = session->capture();
  const size_t stop = screen.find(" ERROR !!!");
  ASSERT_NE(stop, std::string::npos) << screen;
  const size_t box = screen.rfind("ЕСЛИ ДА -  ВВЕДИТЕ 1, ЕСЛИ НЕТ - ВВЕДИТЕ 0");
  ASSERT_NE(box, std::string::npos) << screen;
  EXPECT_LT(box, stop);
  EXPECT_LT(screen.rfind("ТОЛЩИН", stop), stop) << screen;
}

}  // namespace
}  // namespace varmikon
