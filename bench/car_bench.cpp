#include <benchmark/benchmark.h>

#include "content/cars/car_template.h"
#include "content/game/surface_materials.h"
#include "core/game/game_scope.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace {

using namespace talvyn;

// A driver holding the accelerator half down and the wheel a little to the right: the car circles at a
// steady speed, its wheels rolling and its engine and gearbox at work.
class SteadyDriver : public AxisCarController {
 protected:
  void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput, float& clutchInput,
                bool& startEngineInput, int& targetGear) override {
    throttleInput = 0.5f;
    brakeInput = handbrakeInput = clutchInput = 0;
    steerInput = 0.3f;
    startEngineInput = false;
    targetGear = drivetrain->gear;
  }
};

constexpr float kStep = 0.02f;  // s

// A world that holds one real car, settled and circling on a flat ground.
struct OneCarWorld {
  OneCarWorld() : world({.fixedDeltaTime = kStep}) {
    content::RegisterSurfaceMaterials(world);
    world.CreateObject("GameControl");  // a level stands: the player's car takes its driver's input
    auto& ground = world.CreateObject("ground").AddComponent<platform::MeshCollider>();
    constexpr float s = 4000;  // m
    ground.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    // Every car template, with its wheel sets, mirrors and pictures, as the game registers them.
    content::RegisterCarTemplates(world, {.add_controller = [](platform::Object& r) -> AxisCarController& {
                                    return r.AddComponent<SteadyDriver>();
                                  }});
    platform::Object* car = world.Instantiate("Vesta", {0, 0.02f, 0}, glm::quat(1, 0, 0, 0));
    car->GetComponent<Drivetrain>()->automatic = true;
    for (int i = 0; i < 50 * 20; ++i) world.RunFrame(kStep);
  }
  platform::World world;
  GameScope scope{world};
};

// One frame with one physics step: the car's components' step, the physics engine's step, and the frame's
// own work (wheel models, gauges, sounds).
void BM_OneCarFrame(benchmark::State& state) {
  OneCarWorld w;
  for (auto _ : state) w.world.RunFrame(kStep);
}
BENCHMARK(BM_OneCarFrame)->Unit(benchmark::kMicrosecond);

// The same frame's own work without a physics step: the step itself costs the difference.
void BM_OneCarFrameWithoutStep(benchmark::State& state) {
  OneCarWorld w;
  for (auto _ : state) w.world.RunFrame(0);
}
BENCHMARK(BM_OneCarFrameWithoutStep)->Unit(benchmark::kMicrosecond);

}  // namespace
