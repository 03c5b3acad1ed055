#include <benchmark/benchmark.h>

#include <string>

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace {

struct EmptyUpdate : platform::Component {
  void Update() override {}
};

// A whole frame of a world whose 10,000 components each have an empty per-frame callback.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
  platform::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) world.CreateObject("c" + std::to_string(i)).AddComponent<EmptyUpdate>();
  world.RunFrame(1.0f / 60);
  for (auto _ : state) world.RunFrame(1.0f / 60);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Finding one object by name among 20,000, as components do every frame.
void BM_FindByName(benchmark::State& state) {
  platform::World world;
  for (int i = 0; i < 20000; ++i) world.CreateObject("object" + std::to_string(i));
  world.CreateObject("GameControl");
  int index = 0;
  const std::string names[] = {"GameControl", "object12345", "object7", "Canvas"};
  for (auto _ : state) benchmark::DoNotOptimize(world.Find(names[index++ & 3]));
}
BENCHMARK(BM_FindByName);

}  // namespace
