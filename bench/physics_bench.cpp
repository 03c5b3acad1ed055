/*
 * Measures two costs of the physics engine: a fixed step with one moving body among many static
 * boxes, and a single downward ray onto a large triangle mesh. Each benchmark builds its own world
 * before the timed loop, so only stepping or raycasting is measured. Both use the physics object
 * directly and run no world frames, so they do themselves what they need around it, such as
 * dispatching events or syncing transforms.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

// One fixed step with one body sliding to and fro on the ground among `range(0)` idle static boxes: the boxes
// should cost nothing.
void BM_StepAmongIdleStaticBoxes(benchmark::State& state) {
  World world;
  Object& ground = world.CreateObject("ground");
  // The ground is 1 m thick, so a centre at -0.5 puts its top at height 0.
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({1000, 1, 1000});
  const int boxes = static_cast<int>(state.range(0));
  for (int i = 0; i < boxes; ++i) {
    Object& box = world.CreateObject("box");
    // Rows of 100, 3 m apart: box 250 stands at x = 0, z = 26. The first row is at z = 20, well
    // clear of the mover, which stays near z = 0.
    box.transform().SetPosition({static_cast<float>(i % 100) * 3 - 150, 0.5f, static_cast<float>(i / 100) * 3 + 20});
    box.AddComponent<BoxCollider>();
  }
  Object& mover = world.CreateObject("mover");
  mover.transform().SetPosition({0, 0.5f, 0});
  mover.AddComponent<BoxCollider>().SetSize({2, 1, 4});
  auto& body = mover.AddComponent<Rigidbody>();
  Physics& physics = world.physics();
  float time = 0;
  for (auto _ : state) {
    // The sideways speed follows a cosine, so the body swings about 3 m to either side and is
    // never left to come to rest for long. Its vertical speed is passed back unchanged to leave
    // gravity and ground contact to the engine.
    body.SetVelocity({3 * std::cos(time), body.velocity().y, 0});
    physics.Step(0.02f);
    physics.DispatchEvents();
    time += 0.02f;
  }
}
BENCHMARK(BM_StepAmongIdleStaticBoxes)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A wheel's ground ray, half a metre long, on a 4 km ground of 200,000 triangles.
void BM_WheelRayOnLargeMesh(benchmark::State& state) {
  constexpr int kCells = 316;    // per side, two triangles each
  constexpr float kSize = 4000;  // m
  std::vector<glm::vec3> vertices;
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      const float fx = static_cast<float>(x) / kCells * kSize - kSize / 2;
      const float fz = static_cast<float>(z) / kCells * kSize - kSize / 2;
      vertices.emplace_back(fx, 2 * std::sin(fx * 0.01f) * std::cos(fz * 0.013f), fz);
    }
  }
  std::vector<std::uint32_t> triangles;
  for (std::uint32_t z = 0; z < kCells; ++z) {
    for (std::uint32_t x = 0; x < kCells; ++x) {
      // A row has 317 vertices, one more than its cells. The first cell has a = 0 and b = 317,
      // giving the triangles 0, 317, 1 and 1, 317, 318.
      const std::uint32_t a = z * (kCells + 1) + x;
      const std::uint32_t b = a + kCells + 1;
      for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) triangles.push_back(i);
    }
  }
  World world;
  world.CreateObject("ground").AddComponent<MeshCollider>().SetMesh(std::move(vertices), std::move(triangles));
  Physics& physics = world.physics();
  // No step has run yet, so the collider's place is brought up to date by hand before the first
  // ray.
  physics.SyncTransforms();
  RaycastHit hit;
  int i = 0;
  for (auto _ : state) {
    // Walks through 1000 places from -1800 to about 1896 m, with z at half of x, so the rays fall
    // on many different triangles and stay inside the ground's 2000 m half size.
    const float x = static_cast<float>(i++ % 1000) * 3.7f - 1800;
    benchmark::DoNotOptimize(physics.Raycast({x, 3, 0.5f * x}, {0, -1, 0}, hit, 5.5f));
  }
}
BENCHMARK(BM_WheelRayOnLargeMesh);

}  // namespace
