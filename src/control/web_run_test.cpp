// Runs of the whole program on the web back end: the endings other than the normal one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "codepage/cp866.h"
#include "control/run_driver.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"
#include "terminal/testing/scripted_page.h"
#include "terminal/web_terminal.h"

namespace varmikon {
namespace {

// The key arrives while readNumber is still waiting, so the lambda is left there and the line
// after the read never reaches OUT. The ending has to give status 1 and the page's error line and
// still leave the first report line complete with its CR LF.
TEST(WebRun, CtrlCEndsTheRunThroughItsOneEndingWithTheReportKept) {
  TempFolder folder;
  ScriptedPage page({typedText("5"), kInterruptKey});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  const int status = runProgram(terminal, folder.path(),
                                [](DesignCase&, ReferenceTables&, Console& console,
                                   ReportFile& report, DataFiles&) {
                                  report.writeLines(LineFormat(R"(1X, "ОТЧЕТ")"));
                                  std::int32_t number = 0;
                                  console.readNumber(number);
                                  report.writeLines(LineFormat(R"(1X, "ДАЛЬШЕ")"));
                                });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(page.errorLine, "varmikon: работа прервана (Ctrl-C)");
  // The blank from 1X stays in the report file as an ordinary character, hence the leading space
  // expected here.
  EXPECT_EQ(folder.read("OUT"), crlfLines({cp(" ОТЧЕТ")}));
}

TEST(WebRun, AFailureLeavesTheScreenAsItStoodAtTheEnding) {
  // What the screen got after the last read is drawn too.
  TempFolder folder;
  // No keys are scripted because the run fails before it reads anything, so the one grid expected
  // below cannot come from a read.
  ScriptedPage page({});
  WebTerminal terminal(page, WebTerminal::Input::Keyboard);
  const int status = runProgram(terminal, folder.path(),
                                [](DesignCase&, ReferenceTables&, Console& console, ReportFile&,
                                   DataFiles&) {
                                  console.writeLines(LineFormat(R"(" ОШИБКА В ДАННЫХ")"));
                                  failRun(cp("varmikon: плохие данные"));
                                });
  EXPECT_EQ(status, 1);
  // A wrong count must stop the test here, since the next check indexes the first grid.
  ASSERT_EQ(page.grids.size(), 1u);
  EXPECT_NE(page.grids[0].rows.find("ОШИБКА В ДАННЫХ"), std::string::npos);
  EXPECT_EQ(page.errorLine, "varmikon: плохие данные");
}

}  // namespace
}  // namespace varmikon
