#include "content/missions/mission_cargo.h"

#include <string>

#include "content/kit/mesh/primitives.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/scene_parts.h"
#include "garage/paint/paint_library.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Color;

// A load is mounted at the car's origin, on the road midway between its axles, so it stands at the roof height
// of the car it is made for.
struct Load {
  const char* name;
  float roof;         // m, road to roof of the car that carries it
  glm::vec2 rack;     // m, the rack's width and length
  int crates_across;  // rows of crates on the rack
  int crates_along;
  float crate;  // m, a crate's side
  Color colour;
};

constexpr Load kLoads[] = {
    // Spare parts in wooden crates on an off-roader's rack.
    {"RoofRack", 1.64f, {1.3f, 1.7f}, 2, 3, 0.5f, {0.66f, 0.5f, 0.32f, 1}},
    // A van's roof loaded with crates of parts.
    {"Crates", 2.2f, {1.7f, 2.6f}, 3, 4, 0.55f, {0.72f, 0.6f, 0.42f, 1}},
    // A long roof box, which spoils the car's drag.
    {"RoofBox", 1.42f, {1.0f, 1.9f}, 0, 0, 0, {0.1f, 0.1f, 0.11f, 1}},
};

constexpr Color kRail{0.12f, 0.12f, 0.13f, 1};
constexpr Color kStrap{0.9f, 0.45f, 0.08f, 1};

kit::MeshData LoadMesh(const Load& load) {
  kit::MeshData mesh;
  const glm::mat4 roof = glm::translate(glm::mat4(1), {0, load.roof, 0});
  // Two rails along the roof on four feet, with cross bars.
  for (const float side : {-0.5f, 0.5f}) {
    AddBox(mesh, roof, {side * load.rack.x, 0.08f, 0}, {0.05f, 0.04f, load.rack.y}, kRail);
    for (const float end : {-0.45f, 0.45f}) {
      AddBox(mesh, roof, {side * load.rack.x, 0, end * load.rack.y}, {0.06f, 0.08f, 0.06f}, kRail);
    }
  }
  for (float t = -0.5f; t <= 0.51f; t += 0.25f) {
    AddBox(mesh, roof, {0, 0.12f, t * load.rack.y}, {load.rack.x, 0.03f, 0.04f}, kRail);
  }
  if (load.crates_across == 0) {
    // The roof box: a long rounded shell.
    AddPainted(mesh, kit::Sphere(1, 20, 10),
               roof * glm::translate(glm::mat4(1), {0, 0.32f, 0}) *
                   glm::scale(glm::mat4(1), {0.5f * load.rack.x, 0.2f, 0.5f * load.rack.y}),
               load.colour);
    return mesh;
  }
  for (int a = 0; a < load.crates_across; ++a) {
    for (int b = 0; b < load.crates_along; ++b) {
      const float x = (static_cast<float>(a) - 0.5f * static_cast<float>(load.crates_across - 1)) * load.crate * 1.04f;
      const float z = (static_cast<float>(b) - 0.5f * static_cast<float>(load.crates_along - 1)) * load.crate * 1.04f;
      const float shade = 0.9f + 0.1f * static_cast<float>((a + b) % 2);
      AddBox(mesh, roof, {x, 0.14f, z}, glm::vec3(load.crate),
             {load.colour.r * shade, load.colour.g * shade, load.colour.b * shade, 1});
    }
  }
  // Straps over the crates.
  const float top = 0.14f + load.crate + 0.01f;
  for (const float t : {-0.3f, 0.3f}) {
    AddBox(mesh, roof, {0, top - 0.01f, t * load.rack.y}, {load.rack.x + 0.04f, 0.015f, 0.05f}, kStrap);
  }
  return mesh;
}

std::shared_ptr<platform::Material> Finish(platform::World& world, Color colour, Color spec, Color reflection,
                                           float shininess) {
  std::shared_ptr<platform::Material> material = NewBodyMaterial(world, "Metallic");
  if (!material) return nullptr;
  material->SetColor("_Color", colour);
  material->SetColor("_SpecColor", spec);
  material->SetColor("_Reflection", reflection);
  material->SetFloat("_Shininess", shininess);
  return material;
}

}  // namespace

void RegisterMissionCargo(platform::World& world) {
  platform::Resources& resources = world.resources();
  for (const Load& load : kLoads) {
    resources.AddTemplate(std::string("Factory/Cargo/") + load.name, [&load](platform::Object& root) {
      platform::World& in = root.world();
      PlaceMesh(in, "Load", LoadMesh(load), {RoadMaterial(in, kPropsMaterial)}, &root);
    });
  }
  resources.AddAsset<platform::Material>("Materials/Factory/primer", [&world] {
    return Finish(world, {0.53f, 0.55f, 0.56f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0.06f, 0.06f, 0.06f, 1}, 10);
  });
  resources.AddAsset<platform::Material>("Materials/Factory/test_wrap", [&world] {
    return Finish(world, {0.07f, 0.07f, 0.08f, 1}, {0.35f, 0.35f, 0.35f, 1}, {0.12f, 0.12f, 0.12f, 1}, 24);
  });
}

}  // namespace talvyn::content
