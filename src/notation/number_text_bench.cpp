// The F and I renderings of a million values.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "notation/number_text.h"

namespace {

void formatMillionReals(benchmark::State& state) {
  for (auto _ : state) {
    float value = -50.0f;
    for (int i = 0; i < 1000000; ++i) {
      benchmark::DoNotOptimize(varmikon::formatReal(value, 7, 3));
      value += 0.0001f;
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(formatMillionReals)->Unit(benchmark::kMillisecond);

void formatMillionIntegers(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int32_t i = 0; i < 1000000; ++i) {
      benchmark::DoNotOptimize(varmikon::formatInteger(i * 37 - 500000, 8));
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(formatMillionIntegers)->Unit(benchmark::kMillisecond);

}  // namespace
