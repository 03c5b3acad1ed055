#include "content/roads/flying_plane.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/roads/painted_part.h"
#include "content/roads/prop_mesh.h"
#include "content/roads/road_assets.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "world/effects/moving_props.h"
#include "world/effects/plane_flight.h"

namespace talvyn::content {

namespace {

constexpr const char* kBodyMesh = "Meshes/Props/biplane";
constexpr const char* kPropellerMesh = "Meshes/Props/biplane_propeller";
constexpr float kNose = 5.4f;  // m ahead of the plane's middle
constexpr platform::Color kSilver{0.74f, 0.76f, 0.77f, 1};
constexpr platform::Color kRed{0.75f, 0.12f, 0.1f, 1};
constexpr platform::Color kDark{0.12f, 0.12f, 0.13f, 1};
constexpr platform::Color kGlass{0.25f, 0.35f, 0.45f, 1};

glm::mat4 At(glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
  return glm::scale(glm::translate(glm::mat4(1), position), scale);
}
// An upright part laid along the plane's length.
glm::mat4 Lengthwise(glm::vec3 position) {
  return glm::rotate(glm::translate(glm::mat4(1), position), glm::radians(90.f), {1, 0, 0});
}

// Nose along +z: a rounded body with a red band, a big round cowling, two wings with struts, the tail and
// the fixed wheels.
kit::MeshData BodyMesh() {
  kit::MeshData m;
  AddPainted(m, kit::Sphere(1, 18, 10), At({0, 0, 0}, {0.9f, 1.0f, 5.6f}), kSilver);
  AddPainted(m, kit::Cylinder(0.93f, 0.5f, 18), Lengthwise({0, 0, 1.5f}), kRed);
  AddPainted(m, kit::Cylinder(0.8f, 1.0f, 18), Lengthwise({0, 0, kNose - 0.6f}), kDark);
  AddPainted(m, kit::Sphere(1, 12, 6), At({0, 0.75f, 2.4f}, {0.6f, 0.45f, 1.3f}), kGlass);
  AddPainted(m, kit::Box({18, 0.18f, 2.4f}), At({0, 1.7f, 1.5f}), kSilver);
  AddPainted(m, kit::Box({14, 0.16f, 2.1f}), At({0, -0.75f, 1.3f}), kSilver);
  for (float x : {-8.4f, 8.4f}) AddPainted(m, kit::Box({0.5f, 0.2f, 2.42f}), At({x, 1.72f, 1.5f}), kRed);
  for (float x : {-5.6f, -2.2f, 2.2f, 5.6f}) {
    AddPainted(m, kit::Box({0.1f, 2.4f, 0.12f}), At({x, 0.48f, 1.9f}), kDark);
    AddPainted(m, kit::Box({0.1f, 2.4f, 0.12f}), At({x, 0.48f, 0.9f}), kDark);
  }
  AddPainted(m, kit::Box({5.8f, 0.12f, 1.4f}), At({0, 0.35f, -5.1f}), kSilver);
  AddPainted(m, kit::Box({0.14f, 2.2f, 1.8f}), At({0, 1.3f, -5.2f}), kRed);
  for (float x : {-1.4f, 1.4f}) {
    AddPainted(m, kit::Box({0.12f, 1.2f, 0.12f}), At({x * 0.8f, -1.3f, 2.4f}), kDark);
    AddPainted(m, kit::Cylinder(0.45f, 0.25f, 12),
               glm::rotate(glm::translate(glm::mat4(1), {x, -1.9f, 2.4f}), glm::radians(90.f), {0, 0, 1}), kDark);
  }
  return m;
}

// Two blades about the hub, in the plane of the hub's x and z: it turns about its own up.
kit::MeshData PropellerMesh() {
  kit::MeshData m;
  AddPainted(m, kit::Box({3.4f, 0.05f, 0.22f}), glm::mat4(1), kDark);
  AddPainted(m, kit::Cylinder(0.22f, 0.4f, 10), glm::mat4(1), kSilver);
  return m;
}

void BuildBiplane(platform::Object& root) {
  platform::World& world = root.world();
  auto material = RoadMaterial(world, kPropsMaterial);
  auto& body = root.AddComponent<platform::MeshRenderer>();
  body.sharedMesh = SharedPropMesh(world.resources(), kBodyMesh, BodyMesh);
  body.SetSharedMaterial(material);
  platform::Object& propeller = world.CreateObject("Propeller", &root.transform());
  // Its up along the plane's nose, so that its turn about its up spins it in the plane's face.
  propeller.transform().SetLocalPositionAndRotation({0, 0, kNose + 0.05f}, platform::Euler(90, 0, 0));
  auto& blades = propeller.AddComponent<platform::MeshRenderer>();
  blades.sharedMesh = SharedPropMesh(world.resources(), kPropellerMesh, PropellerMesh);
  blades.SetSharedMaterial(material);
  propeller.AddComponent<vint_rotator>();
  root.AddComponent<KorPlane>();
}

}  // namespace

void RegisterBiplane(platform::Resources& resources) {
  if (!resources.FindTemplate(kBiplaneTemplate)) resources.AddTemplate(kBiplaneTemplate, BuildBiplane);
}

}  // namespace talvyn::content
