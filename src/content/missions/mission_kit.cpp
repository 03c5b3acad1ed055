/*
 * Builds a mission's checkpoint gates and penalty cones as children of its root object, each with
 * its meshes, collider and mission component. A gate is laid out in its own axes, with the ground
 * at 0 and z along the driving way, and the node's pose then sets it in the level. Gates are also
 * appended to the mission's node list as they are made, so the order of the input becomes the
 * driving order.
 */
#include "content/missions/mission_kit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

#include "content/game/layers.h"
#include "content/kit/mesh/primitives.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/scene_parts.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;

// A gate: two striped posts and a glowing banner across the top, high enough for a lorry.
constexpr float kPostHeight = 5.2f;  // m
constexpr float kPostSide = 0.35f;   // m
constexpr float kBannerHeight = 0.9f;
constexpr float kTriggerDepth = 3;  // m along the way: a car at speed is inside it for a step or more
constexpr Color kPostOrange{0.96f, 0.45f, 0.07f, 1};
constexpr Color kPostWhite{0.95f, 0.95f, 0.92f, 1};
constexpr Color kBannerGlow{0.35f, 1, 0.55f, 1};
// A cone: 70 cm tall, 3 kg, its base a square foot.
constexpr float kConeHeight = 0.7f;  // m
constexpr float kConeRadius = 0.2f;  // m at the base
constexpr float kConeMass = 3;       // kg
// Cones are never ground for the wheels' rays: a wheel runs over the cone's body, not up it.
constexpr int kConeLayer = 19;

// The posts stand outside the clear width: each centre lies half a post beyond it, so a 12 m gate
// has centres 6.175 m either side of the middle and inner faces at 6 m. The stripes start orange
// at the ground and are 5.2 / 6 = 0.87 m each.
kit::MeshData GateFrame(float width) {
  kit::MeshData frame;
  constexpr int kStripes = 6;
  const float stripe = kPostHeight / kStripes;
  for (const float side : {-0.5f, 0.5f}) {
    const glm::mat4 at = glm::translate(glm::mat4(1), {side * (width + kPostSide), 0, 0});
    for (int k = 0; k < kStripes; ++k) {
      AddBox(frame, at, {0, k * stripe, 0}, {kPostSide, stripe, kPostSide}, k % 2 ? kPostWhite : kPostOrange);
    }
  }
  return frame;
}

kit::MeshData GateBanner(float width) {
  kit::MeshData banner;
  AddBox(banner, glm::mat4(1), {0, kPostHeight - kBannerHeight, 0}, {width, kBannerHeight, 0.12f}, kBannerGlow);
  return banner;
}

void AddGate(Object& root, FactoryMission& mission, int index, const Gate& gate) {
  platform::World& world = root.world();
  Object& node = world.CreateObject(std::to_string(index), &root.transform());
  node.SetLayer(kExitLayer);
  node.transform().SetPositionAndRotation(gate.position, platform::LookRotation(gate.forward));
  auto& trigger = node.AddComponent<platform::BoxCollider>();
  trigger.SetCenter({0, kPostHeight / 2, 0});
  // The size is in the node's axes, so the depth runs along the gate's forward. The width ends at
  // the posts' inner faces, so a car wholly outside the posts never touches it.
  trigger.SetSize({gate.width, kPostHeight, kTriggerDepth});
  trigger.SetIsTrigger(true);
  node.AddComponent<FactoryMissionNode>();
  PlaceMesh(world, "Posts", GateFrame(gate.width), {RoadMaterial(world, kPropsMaterial)}, &node);
  PlaceMesh(world, "Banner", GateBanner(gate.width), {RoadMaterial(world, kGlowMaterial)}, &node);
  mission.nodes.push_back(&node.transform());
  node.SetActive(index == 0);
}

}  // namespace

// Numbering starts at 0 on each call, so a mission needs all its gates in one call: a second would
// add another child "0" that also starts active.
void AddGates(Object& mission_root, FactoryMission& mission, std::span<const Gate> gates) {
  int index = 0;
  for (const Gate& gate : gates) AddGate(mission_root, mission, index++, gate);
}

void AddPenaltyCone(Object& mission_root, glm::vec3 position) {
  platform::World& world = mission_root.world();
  Object& cone = world.CreateObject("Cone", &mission_root.transform());
  cone.SetLayer(kConeLayer);
  cone.transform().SetPosition(position);
  kit::MeshData look;
  AddPainted(look, kit::Box({2 * kConeRadius + 0.1f, 0.04f, 2 * kConeRadius + 0.1f}),
             glm::translate(glm::mat4(1), {0, 0.02f, 0}), kPostOrange);
  AddPainted(look, kit::Cone(kConeRadius, kConeHeight, 14), glm::mat4(1), kPostOrange);
  // At this height the cone has narrowed to 0.2 * (1 - 0.32 / 0.7) = 0.109 m, so a radius of 0.124
  // m keeps the white band outside the orange.
  AddPainted(look, kit::Cylinder(kConeRadius * 0.62f, 0.1f, 14), glm::translate(glm::mat4(1), {0, 0.32f, 0}),
             kPostWhite);
  PlaceMesh(world, "Look", look, {RoadMaterial(world, kPropsMaterial)}, &cone);
  auto& shape = cone.AddComponent<platform::BoxCollider>();
  shape.SetCenter({0, kConeHeight / 2, 0});
  // A column 0.28 m square, narrower than the 0.5 m foot that is drawn.
  shape.SetSize({1.4f * kConeRadius, kConeHeight, 1.4f * kConeRadius});
  auto& body = cone.AddComponent<platform::Rigidbody>();
  body.SetMass(kConeMass);
  cone.AddComponent<PenaltyCone>();
}

}  // namespace talvyn::content
