#include <benchmark/benchmark.h>

#include "platform/math/random.h"

// Traffic, plants and effects draw many numbers a frame.
static void BM_RandomRange(benchmark::State& state) {
  platform::Random random(7);
  for (auto _ : state) benchmark::DoNotOptimize(random.Range(0.0f, 1.0f));
}
BENCHMARK(BM_RandomRange);
