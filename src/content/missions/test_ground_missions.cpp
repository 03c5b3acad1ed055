#include "content/missions/test_ground_missions.h"

#include <array>
#include <string>

#include "content/missions/mission_kit.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"

namespace talvyn::content {

namespace {

using platform::Object;

// The strip runs along +z from its start line at z = 0; its four lanes lie either side of x = 0.
constexpr float kAcross = 16;  // m between a gate's posts: the whole strip

Gate OnStrip(float z) { return {.position = {0, 0, z}, .forward = {0, 0, 1}, .width = kAcross}; }

void AddMission(platform::World& world, int number, void (*build)(Object& root, FactoryMission& mission)) {
  world.resources().AddTemplate(FactoryMission::kTemplatePrefix + std::to_string(number),
                                [build](Object& root) { build(root, root.AddComponent<FactoryMission>()); });
}

}  // namespace

void RegisterTestGroundMissions(platform::World& world) {
  // A sprint: the clock and the speed are all there is.
  AddMission(world, 0, [](Object&, FactoryMission&) {});
  // Three gates down the strip, with cones set out on the left-hand lanes for a car that wanders.
  AddMission(world, 1, [](Object& root, FactoryMission& mission) {
    const std::array<Gate, 3> gates{OnStrip(100), OnStrip(300), OnStrip(500)};
    AddGates(root, mission, gates);
    for (const float z : {150.f, 200.f, 250.f, 350.f, 400.f, 450.f}) AddPenaltyCone(root, {-3.5f, 0.1f, z});
  });
  // Top speed before the far gate.
  AddMission(world, 2, [](Object& root, FactoryMission& mission) {
    const std::array<Gate, 2> gates{OnStrip(200), OnStrip(800)};
    AddGates(root, mission, gates);
  });
}

}  // namespace talvyn::content
