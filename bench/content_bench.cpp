#include <benchmark/benchmark.h>

#include "content/backgrounds/backgrounds.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/wheel.h"
#include "content/kit/picture/ground_textures.h"
#include "content/kit/picture/icons.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/kit/sound/engine_sound.h"
#include "content/plants/plants_content.h"
#include "content/sky/sky_content.h"
#include "core/game/game_scope.h"
#include "online/room/room_maps.h"
#include "platform/scene/world.h"

// Generated content is made on first use, so these costs land on the loading screen.

// One car body, lofted with its arches and glass, normals and tangents.
static void BM_BuildCarBody(benchmark::State& state) {
  const talvyn::kit::BodyShape shape = talvyn::kit::SampleSaloon();
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::BuildBody(shape));
}
BENCHMARK(BM_BuildCarBody)->Unit(benchmark::kMillisecond);

static void BM_BuildWheel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::BuildWheel({}));
}
BENCHMARK(BM_BuildWheel)->Unit(benchmark::kMillisecond);

// A kilometre of two-lane road, a point every 2 m.
static void BM_ExtrudeRoad(benchmark::State& state) {
  std::vector<glm::vec3> path;
  for (int i = 0; i <= 500; ++i) path.emplace_back(30.0f * std::sin(i * 0.01f), 0.0f, 2.0f * i);
  const talvyn::kit::SweepShape road{.points = {{-4.0f, 0.0f}, {0.0f, 0.06f}, {4.0f, 0.0f}}, .u = {0.0f, 0.5f, 1.0f}};
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::Extrude(road, {.points = path, .metres_per_v = 8.0f}));
}
BENCHMARK(BM_ExtrudeRoad)->Unit(benchmark::kMillisecond);

static void BM_AsphaltTexture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::Asphalt({.size = 256}));
}
BENCHMARK(BM_AsphaltTexture)->Unit(benchmark::kMillisecond);

static void BM_GearIcon(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::Icon(talvyn::kit::IconKind::kGear, 128));
}
BENCHMARK(BM_GearIcon)->Unit(benchmark::kMillisecond);

// One second of a V8's layer at 6000 rpm: the heaviest engine layer.
static void BM_EngineLayer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(talvyn::kit::EngineLayer({.rpm = 6000, .cylinders = 8}));
}
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond);

// A room map as a room loads it, the first time in a game: its meshes, solids, trees and start points are made,
// and its first frame runs (without drawing). The argument is the map's place in the room list.
static void BM_LoadRoomMap(benchmark::State& state) {
  const std::string_view map = talvyn::kRoomMaps[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(map));
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::World world;
      talvyn::GameScope scope{world};
      talvyn::content::RegisterSky(world);
      talvyn::content::RegisterSurfaceMaterials(world);
      talvyn::content::RegisterPlants(world);
      talvyn::content::RegisterBackgrounds(world);
      state.ResumeTiming();
      benchmark::DoNotOptimize(world.Instantiate(talvyn::content::BackgroundTemplatePath(map)));
      world.RunFrame(1.0f / 60);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadRoomMap)->Arg(0)->Arg(1)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3);
