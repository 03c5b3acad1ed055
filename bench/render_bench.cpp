// Drawing costs: building the draw lists of a highway-like scene (ground, a shiny body, 2,000 trees in
// instanced repeats, fog), and drawing it at 1280x720 with the GL renderer where a context can be had.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

constexpr int kTrees = 2000;
constexpr float kForestHalfWidth = 150;  // m
constexpr float kRoadHalfWidth = 8;      // m, kept clear of trees

// Makes a new material on each call. Objects that are to share one must be given the same pointer.
std::shared_ptr<Material> Lit(Color color, const char* shader = "lit") {
  std::string error;
  auto material = std::make_shared<Material>(Shader::FromFile(shader, &error));
  material->SetColor(color);
  return material;
}

// The mesh's name is read for the object before the pointer is moved into the renderer. The
// reference returned belongs to the object in the world, so it must not outlive that world.
MeshRenderer& Place(World& world, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 position,
                    glm::vec3 scale) {
  Object& object = world.CreateObject(mesh->name());
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// The forest is the same scene for the draw list and the GL benchmark, so their draw call and
// triangle counters can be set side by side.
void BuildForest(World& world) {
  Object& eye = world.CreateObject("Camera");
  eye.SetTag("MainCamera");
  eye.transform().SetPosition({0, 1.6f, -10});
  eye.transform().LookAt({0, 1.0f, 30});
  auto& camera = eye.AddComponent<Camera>();
  camera.clearFlags = CameraClear::kSkybox;
  camera.farClipPlane = 600;

  Object& sun = world.CreateObject("Sun");
  // The sun is only turned, not placed: its direction is what matters, slanting downwards.
  sun.transform().LookAt({0.3f, -0.35f, -0.8f});
  auto& light = sun.AddComponent<Light>();
  light.color = {1, 0.95f, 0.85f, 1};
  light.shadows = LightShadows::kSoft;
  RenderSettings& settings = RenderScene::Of(world).settings();
  settings.ambientLight = {0.35f, 0.38f, 0.45f, 1};
  settings.fog = true;
  settings.fogMode = FogMode::kExponentialSquared;
  settings.fogDensity = 0.006f;
  settings.fogColor = {0.8f, 0.87f, 0.95f, 1};  // the sky's horizon
  std::string error;
  RenderScene::Of(world).SetSkybox(std::make_shared<Material>(Shader::FromFile("sky", &error)));

  Place(world, Cube(), Lit({0.33f, 0.5f, 0.26f, 1}), {0, -0.5f, 100}, {400, 1, 400});
  // Its top is at 0.01 m, 1 cm above the ground's top at 0. At equal heights the two surfaces
  // would flicker through each other.
  Place(world, Cube(), Lit({0.25f, 0.25f, 0.27f, 1}), {0, -0.49f, 100}, {2 * kRoadHalfWidth, 1, 400});
  Place(world, Sphere(32, 64), Lit({0.7f, 0.05f, 0.05f, 1}, "paint"), {2, 0.8f, 4}, {3.5f, 1.4f, 1.6f});
  // All the trees share this one mesh and the one material below, which is what lets them be drawn
  // as instanced repeats.
  auto tree = Cone(10);
  auto needles = Lit({0.12f, 0.35f, 0.15f, 1});
  Random& random = world.random();
  for (int i = 0; i < kTrees; ++i) {
    float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // The distance from the middle starts at 10 m, 2 m beyond the road's edge, and the side then
    // mirrors it to the left or right.
    float x = side * random.Range(kRoadHalfWidth + 2, kForestHalfWidth);
    float z = random.Range(-20.f, 300.f);
    float height = random.Range(4.f, 9.f);
    // Width follows height: a tree 5 m high is scaled by 2, 5 and 2.
    Place(world, tree, needles, {x, 0, z}, {height * 0.4f, height, height * 0.4f});
  }
}

// The null renderer draws nothing, so the time is that of preparing the frame without the graphics
// driver. The counters come from the last frame rendered.
void BM_DrawListsOfTheForest(benchmark::State& state) {
  World world;
  BuildForest(world);
  NullRenderer renderer;
  for (auto _ : state) renderer.Render(world);
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
}
BENCHMARK(BM_DrawListsOfTheForest)->Unit(benchmark::kMicrosecond);

// A highway's worth of props: 20,000 boxes strewn over 4 km by 200 m, with the camera on the road at one end
// looking along it, its far plane at 600 m and small things culled at 150 m. Most renderers are out of view.
void BM_DrawListOfAMostlyUnseenScene(benchmark::State& state) {
  constexpr int kRenderers = 20000;
  constexpr float kLength = 4000;    // m
  constexpr float kHalfWidth = 100;  // m
  constexpr int kSmallLayer = 9;
  World world;
  Object& eye = world.CreateObject("Camera");
  eye.transform().SetPosition({0, 1.6f, 0});
  auto& camera = eye.AddComponent<Camera>();
  camera.farClipPlane = 600;
  // Overrides the 600 m far plane for this one layer: its objects are dropped beyond 150 m, while
  // those on other layers remain up to the far plane.
  camera.layerCullDistances[kSmallLayer] = 150;
  auto box = Cube();
  auto material = Lit({0.4f, 0.4f, 0.4f, 1});
  Random& random = world.random();
  for (int i = 0; i < kRenderers; ++i) {
    glm::vec3 position{random.Range(-kHalfWidth, kHalfWidth), 0, random.Range(-kLength / 2, kLength / 2)};
    MeshRenderer& renderer = Place(world, box, material, position, glm::vec3(random.Range(0.5f, 3.f)));
    // Puts every second box on the small layer, 10,000 of the 20,000, so that both distance limits
    // are put to work.
    if (i % 2 == 0) renderer.object().SetLayer(kSmallLayer);
  }
  std::size_t drawn = 0;
  for (auto _ : state) {
    // Only the building of the list is timed. Its size is kept for the counter, which shows how
    // many entries remained after culling.
    drawn = BuildDrawList(RenderScene::Of(world), camera).size();
    benchmark::DoNotOptimize(drawn);
  }
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_DrawListOfAMostlyUnseenScene)->Unit(benchmark::kMicrosecond);

void BM_DrawTheForestAt720p(benchmark::State& state) {
  // The last argument, 0, keeps a driver already set in the environment. Otherwise the offscreen
  // one is chosen, so no display is needed.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  // With vsync on, the frame time would be tied to the display's refresh rate and not to the cost
  // of drawing.
  auto window = Window::Open({.size = {1280, 720}, .vsync = false}, error);
  if (!window) {
    // Without a window the benchmark is reported as skipped with the reason, and the others still
    // run.
    state.SkipWithError(error.c_str());
    return;
  }
  // Declared after the window it draws to, so it is destroyed first.
  GlRenderer renderer(*window);
  World world;
  BuildForest(world);
  for (auto _ : state) renderer.Render(world);
  // A rate counter is divided by the elapsed time, so 300 iterations in 2 s show as 150 frames a
  // second.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  // Taken after the timed loop, so saving the picture adds nothing to the measurement.
  if (const char* shot = std::getenv("TALVYN_BENCH_SHOT")) renderer.SaveScreenshot(shot);
}
BENCHMARK(BM_DrawTheForestAt720p)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
