#include <benchmark/benchmark.h>

#include "platform/math/number_format.h"
#include "platform/math/rotation.h"

// Every gauge writes its number as text every frame.
static void BM_FormatTwoDecimals(benchmark::State& state) {
  double value = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::FormatNumber(value, "F2"));
    value += 0.37;
  }
}
BENCHMARK(BM_FormatTwoDecimals);

// Each traffic car turns towards its next lane point every frame: a look rotation and a blend.
static void BM_TurnTowardsTarget(benchmark::State& state) {
  glm::quat rotation;
  glm::vec3 target(10.0f, 0.5f, 40.0f);
  for (auto _ : state) {
    rotation = platform::Nlerp(rotation, platform::LookRotation(target), 0.04f);
    benchmark::DoNotOptimize(rotation);
    target.x += 0.01f;
  }
}
BENCHMARK(BM_TurnTowardsTarget);
