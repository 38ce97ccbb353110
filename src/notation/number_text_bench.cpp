// The F and I renderings of a million values, and the standard library's fixed-notation
// text of the same reals beside them.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>

#include "notation/number_text.h"

namespace {

constexpr int kValues = 1000000;

// The reals of the F7.3 runs: -50 upwards in steps of 0.0001, as the sums of a float give them.
template <typename Render>
void renderMillionReals(benchmark::State& state, Render render) {
  for (auto _ : state) {
    float value = -50.0f;
    for (int i = 0; i < kValues; ++i) {
      render(value);
      value += 0.0001f;
    }
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}

void formatMillionReals(benchmark::State& state) {
  renderMillionReals(state, [](float value) {
    benchmark::DoNotOptimize(varmikon::formatReal(value, 7, 3));
  });
}
BENCHMARK(formatMillionReals)->Unit(benchmark::kMillisecond);

void toCharsMillionReals(benchmark::State& state) {
  renderMillionReals(state, [](float value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(end.ptr);
  });
}
BENCHMARK(toCharsMillionReals)->Unit(benchmark::kMillisecond);

void formatMillionIntegers(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t i = 0; i < kValues; ++i) {
      benchmark::DoNotOptimize(varmikon::formatInteger(i * 37 - 500000, 8));
    }
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(formatMillionIntegers)->Unit(benchmark::kMillisecond);

}  // namespace
