// The transcript's cost per screen: a full screen of Cyrillic text and frames turned into
// UTF-8 text, as the piped run does before every read.

#include <benchmark/benchmark.h>

#include <string>

#include "codepage/cp866.h"
#include "terminal/screen_text.h"

namespace varmikon {
namespace {

Screen fullScreen() {
  Screen screen;
  const std::string row = cp("│ ТЕПЛОТЕХНИЧЕСКИЙ РАСЧЕТ ОГРАЖДАЮЩИХ КОНСТРУКЦИЙ   Москва  -26.0  213 │");
  for (int r = 1; r <= Screen::kRows; ++r) {
    screen.moveCursor(r, 5);
    for (const char c : row) screen.put(static_cast<unsigned char>(c));
  }
  return screen;
}

void BM_TranscriptOfAFullScreen(benchmark::State& state) {
  const Screen screen = fullScreen();
  ScreenText text(TerminalCodec("UTF-8"));
  for (auto _ : state) benchmark::DoNotOptimize(text.of(screen).size());
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.of(screen).size()));
}
BENCHMARK(BM_TranscriptOfAFullScreen);

// The baseline: each row copied out, converted through the codec into a new string and cut.
std::string rowByRow(const Screen& screen, const TerminalCodec& codec) {
  std::string text;
  size_t upToLastText = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = codec.toTerminal(screen.rowText(row));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
    if (!line.empty()) upToLastText = text.size();
  }
  text.resize(upToLastText);
  return text;
}

void BM_TranscriptRowByRowBaseline(benchmark::State& state) {
  const Screen screen = fullScreen();
  const TerminalCodec codec("UTF-8");
  if (rowByRow(screen, codec) != screenText(screen, codec)) {
    state.SkipWithError("the baseline writes another text");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(rowByRow(screen, codec).size());
}
BENCHMARK(BM_TranscriptRowByRowBaseline);

}  // namespace
}  // namespace varmikon
