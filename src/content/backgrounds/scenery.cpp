/*
 * Turns simple shapes into the objects of a background. Box, Facade, Flat and Post each shape a
 * part and hand it to Add, which bakes its placement into the one mesh that a Scenery gathers,
 * under a slot number. AddScenery hangs a built mesh under the root with one material per Finish,
 * so the finishes have to stand in the order of the slots. The lights and the car's ground are
 * separate children of the root.
 */
#include "content/backgrounds/scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/roads/road_layers.h"
#include "platform/math/rotation.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physic_material.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {}  // namespace

// A point is scaled first, then turned about the vertical, then moved, so the scale follows the
// part's own axes and leaves the position alone: with scale 2 and no yaw at x 10, a point at x 1
// lands at 12.
glm::mat4 Placed(glm::vec3 position, float yaw, glm::vec3 scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = m * glm::mat4_cast(platform::AngleAxis(yaw, {0, 1, 0}));
  return glm::scale(m, scale);
}

// The centre is the box's middle, so a box standing on the ground needs half its height as y; the
// kerbs, 0.08 high, are placed at 0.04.
void Scenery::Box(int slot, glm::vec3 size, glm::vec3 centre, float yaw) {
  Add(slot, kit::Box(size), Placed(centre, yaw));
}

// The tile is the size in metres that one repeat of the picture covers, and neither side of it may
// be zero. The arcade's front, 250 by 18 with tiles of 5 by 6, gets 50 repeats across and 3 up.
void Scenery::Facade(int slot, glm::vec3 size, glm::vec3 centre, glm::vec2 tile, float yaw) {
  kit::MeshData box = kit::Box(size);
  // Each side's 0..1 uvs stretched to its own width and height in tiles; the top and bottom, which would show
  // windows lying down, take one spot of the picture's wall beside its window.
  constexpr glm::vec2 kPlainWall{0.06f, 0.5f};
  // This works in the box's own axes, where each normal lies along x, y or z. The yaw comes in
  // afterwards with Placed; turned normals would blur the tests below.
  for (std::size_t k = 0; k < box.positions.size(); ++k) {
    const glm::vec3 n = glm::abs(box.normals[k]);
    if (n.y > 0.5f) {
      box.uvs[k] = kPlainWall;
      continue;
    }
    // A side that faces along x is spanned by z, and one that faces along z by x.
    const glm::vec2 face = n.x > 0.5f ? glm::vec2(size.z, size.y) : glm::vec2(size.x, size.y);
    box.uvs[k] *= face / tile;
  }
  Add(slot, box, Placed(centre, yaw));
}

// The centre's y has to lift the sheet clear of the ground under it, or the two flicker in one
// plane; the streets' paint lies at 0.025 over asphalt at 0.
void Scenery::Flat(int slot, glm::vec2 size, glm::vec3 centre, float yaw) {
  Add(slot, kit::Sheet({.size = size, .cells = {1, 1}}), Placed(centre, yaw));
}

// Unlike Box, this takes the foot: the cylinder is built about its middle and raised by half its
// height.
void Scenery::Post(int slot, float radius, float height, glm::vec3 base, int segments) {
  Add(slot, kit::Cylinder(radius, height, segments), Placed(base + glm::vec3(0, height / 2, 0)));
}

void Scenery::Add(int slot, const kit::MeshData& part, const glm::mat4& placement) {
  kit::Append(mesh_, kit::Transformed(part, placement), slot);
}

// Shaders differ in what they offer, so the optional properties are set where the shader has them.
std::shared_ptr<platform::Material> MakeMaterial(platform::World& world, const Finish& finish) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, finish.shader));
  material->SetColor(finish.colour);
  if (material->HasProperty("_SpecColor")) {
    material->SetColor("_SpecColor", {finish.gloss, finish.gloss, finish.gloss, 1});
  }
  if (material->HasProperty("_Shininess")) material->SetFloat("_Shininess", finish.shininess);
  if (material->HasProperty("_Emission")) material->SetColor("_Emission", finish.glow);
  if (finish.picture) {
    material->SetMainTexture(finish.picture);
    material->SetTextureScale("_MainTex", finish.tiling);
  }
  // Runs last, so that a finish can override anything set above.
  if (finish.more) finish.more(*material);
  return material;
}

// The mesh is built once per path and shared: a later call with the same path ignores its own
// build function, so each different shape needs its own path. The materials are made anew for each
// call.
platform::Object& AddScenery(platform::Object& root, const char* name, const std::string& mesh_path,
                             const std::function<kit::MeshData()>& build, const std::vector<Finish>& finishes,
                             bool casts_shadows) {
  platform::World& world = root.world();
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Mesh>(mesh_path)) {
    // The function and the name are captured as copies, so the stored builder does not depend on
    // the caller's arguments staying alive.
    resources.AddAsset<platform::Mesh>(mesh_path,
                                       [build, name = std::string(name)] { return kit::ToMesh(build(), name); });
  }
  platform::Object& part = world.CreateObject(name, &root.transform());
  auto& renderer = part.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = resources.Load<platform::Mesh>(mesh_path);
  std::vector<std::shared_ptr<platform::Material>> materials;
  materials.reserve(finishes.size());
  for (const Finish& finish : finishes) materials.push_back(MakeMaterial(world, finish));
  renderer.SetSharedMaterials(std::move(materials));
  renderer.castShadows = casts_shadows;
  return part;
}

// The direction is the way the light shines, not where the sun stands. The light's type is left at
// its default, while AddSpot sets it.
platform::Object& AddSun(platform::Object& root, glm::vec3 direction, const platform::Color& colour, float intensity,
                         bool shadows) {
  platform::Object& sun = root.world().CreateObject("BackgroundSun", &root.transform());
  sun.transform().SetRotation(platform::LookRotation(direction));
  auto& light = sun.AddComponent<platform::Light>();
  light.color = colour;
  light.intensity = intensity;
  light.shadows = shadows ? platform::LightShadows::kSoft : platform::LightShadows::kNone;
  return sun;
}

// The sides come in the order -z, +z, -x, +x, and the last vector of each points to the middle.
// For half sizes 5 and 3 the first side is centred at z -3, runs 10 along x and faces +z.
std::array<WallSide, 4> WallSides(float half_width, float half_depth) {
  const float w = half_width, d = half_depth;
  const glm::vec3 x{1, 0, 0}, z{0, 0, 1};
  return {{{{0, 0, -d}, x, 2 * w, z, z},
           {{0, 0, d}, x, 2 * w, z, -z},
           {{-w, 0, 0}, z, 2 * d, x, x},
           {{w, 0, 0}, z, 2 * d, x, -x}}};
}

// Both at and aim are points, and they have to differ, since their difference gives the direction.
platform::Object& AddSpot(platform::Object& root, const char* name, glm::vec3 at, glm::vec3 aim, float intensity,
                          float range, float angle) {
  platform::Object& lamp = root.world().CreateObject(name, &root.transform());
  lamp.transform().SetPosition(at);
  lamp.transform().SetRotation(platform::LookRotation(aim - at));
  auto& light = lamp.AddComponent<platform::Light>();
  light.type = platform::LightType::kSpot;
  light.color = {1, 0.96f, 0.88f, 1};
  light.intensity = intensity;
  light.range = range;
  light.spotAngle = angle;
  return lamp;
}

// A collider with no renderer: a level square at the height 0, twice half_size to a side, that is
// felt but not seen.
void AddCarGround(platform::Object& root, float half_size, const char* surface) {
  platform::Object& ground = root.world().CreateObject("CarGround", &root.transform());
  ground.SetLayer(kTerrainLayer);
  const float s = half_size;
  // Clockwise seen from above, so the face looks up.
  auto& collider = ground.AddComponent<platform::MeshCollider>();
  // The two triangles share the diagonal between corners 1 and 2; reordering the corners means
  // reworking both.
  collider.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
  // A surface that is not registered leaves the collider without a material of its own instead of
  // failing the load.
  if (root.world().resources().HasAsset<platform::PhysicMaterial>(surface)) {
    collider.SetSharedMaterial(root.world().resources().Load<platform::PhysicMaterial>(surface));
  }
}

}  // namespace talvyn::content::backgrounds
