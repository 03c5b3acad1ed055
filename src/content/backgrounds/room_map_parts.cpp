/*
 * Hangs named children and colliders under a map's root and registers its pictures, keeping no
 * state between calls. Solid parts are built in stages: an enclosure splits into runs, each run
 * becomes a wall, and each wall a turned box with a collider. A drawn enclosure takes the same
 * runs into a Scenery, so that what is seen matches what is hit. Ground takes another path, as one
 * mesh collider with a surface material. Children get local positions, so a turned parent turns
 * them too.
 */
#include "content/backgrounds/room_map_parts.h"

#include <cmath>
#include <memory>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/sky/sky_dome.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

// Degrees in a radian: std::atan2 answers in radians, while every yaw here is in degrees.
constexpr float kDegrees = 57.29578f;

void UseSurface(platform::World& world, platform::Collider& collider, const char* surface) {
  // A null name, or one with no such asset, leaves the collider's material as it was.
  if (surface && world.resources().HasAsset<platform::PhysicMaterial>(surface)) {
    collider.SetSharedMaterial(world.resources().Load<platform::PhysicMaterial>(surface));
  }
}

}  // namespace

void AddStartPoints(platform::Object& root, std::span<const StartPoint, kRoomStartPoints> points) {
  for (int i = 0; i < kRoomStartPoints; ++i) {
    // The index alone decides the name, and BuildRsGround finds the points again through the same
    // StartPointName, so the order of `points` matters.
    platform::Object& at = root.world().CreateObject(StartPointName(i), &root.transform());
    at.transform().SetLocalPosition(points[i].at);
    at.transform().SetLocalEulerAngles({0, points[i].heading, 0});
  }
}

glm::vec2 NavigatorSquare::Place(float x, float z) const {
  // With centre (0, 0) and half 400, x = 200 gives 600 / 800 = 0.75. Points off the square fall
  // outside 0..1, as nothing is clamped, and half must not be zero.
  return {(x - centre.x + half) / (2 * half), (z - centre.y + half) / (2 * half)};
}

void AddNavigatorReferences(platform::Object& root, const NavigatorSquare& square) {
  platform::World& world = root.world();
  platform::Object& zero = world.CreateObject("ZeroRef", &root.transform());
  const glm::vec2 at_origin = square.Place(0, 0);
  // The scale carries data here, not a size: a square centred on the origin gives (0.5, 1, -0.5),
  // and its far corner below gives (1, 1, -1).
  zero.transform().SetLocalScale({at_origin.x, 1, -at_origin.y});
  platform::Object& far = world.CreateObject("NavRef", &root.transform());
  const glm::vec2 corner = square.centre + glm::vec2(square.half);
  far.transform().SetLocalPosition({corner.x, 0, corner.y});
  const glm::vec2 at_far = square.Place(corner.x, corner.y);
  far.transform().SetLocalScale({at_far.x, 1, -at_far.y});
}

void RegisterRoomMapPictures(platform::World& world, std::string_view map, std::function<kit::Picture()> navigator,
                             std::function<kit::Picture()> room_list) {
  platform::Resources& resources = world.resources();
  const std::string navi = "Materials/" + std::string(map) + "navi";
  // A name already registered keeps its first painter, so registering a map again changes nothing.
  if (!resources.HasAsset<platform::Material>(navi)) {
    // The closure owns the painter, because it runs after this call has returned; whatever the
    // painter refers to must live as long.
    resources.AddAsset<platform::Material>(navi, [paint = std::move(navigator)] {
      auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
      material->SetMainTexture(kit::ToTexture(paint(), {.wrap = platform::WrapMode::kClamp}));
      return material;
    });
  }
  const std::string list = "GUI/Maps/" + std::string(map);
  if (!resources.HasAsset<platform::Texture>(list)) {
    resources.AddAsset<platform::Texture>(list, [paint = std::move(room_list)] {
      return kit::ToTexture(
          paint(), {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
    });
  }
}

void FillRect(kit::Picture& picture, glm::vec2 a, glm::vec2 b, const platform::Color& colour) {
  // kit::RoundedRect gets the lower corner first, so sorting each axis lets callers pass any two
  // opposite corners.
  kit::Draw(picture, kit::RoundedRect(glm::min(a, b), glm::max(a, b)), kit::Solid(colour));
}

void WidenSkyDome(platform::Object& root, float radius) {
  // Without a "BackgroundSky" child directly to be found this does nothing, so the sky has to be
  // added first.
  if (platform::Transform* dome = root.transform().Find("BackgroundSky")) {
    // Sets the scale outright instead of multiplying it, so repeated calls don't add up: a radius
    // of twice kDomeRadius gives 2.
    dome->SetLocalScale(glm::vec3(radius / kDomeRadius));
  }
}

glm::mat4 Spanning(glm::vec3 from, glm::vec3 to) {
  // The two points must differ, since a zero vector has no direction to normalise.
  const glm::vec3 z = glm::normalize(to - from);
  // This is the vertical crossed with z, hence level. On a nearly upright span z.x and z.z are
  // close to zero and give no steady direction, so the world's x axis is used instead.
  const glm::vec3 level = std::abs(z.y) > 0.999f ? glm::vec3(1, 0, 0) : glm::normalize(glm::vec3(z.z, 0, -z.x));
  // The order of the cross product keeps the axes right-handed, so the part is turned and not
  // mirrored: z = (0, 0, 1) gives level (1, 0, 0) and y (0, 1, 0).
  const glm::vec3 y = glm::cross(z, level);
  glm::mat4 m(1);
  m[0] = glm::vec4(level, 0);
  m[1] = glm::vec4(y, 0);
  m[2] = glm::vec4(z, 0);
  m[3] = glm::vec4((from + to) / 2.0f, 1);
  return m;
}

platform::Object& AddSolidBox(platform::Object& root, const std::string& name, glm::vec3 centre, glm::vec3 size,
                              float yaw, int layer) {
  platform::Object& solid = root.world().CreateObject(name, &root.transform());
  solid.SetLayer(layer);
  solid.transform().SetLocalPosition(centre);
  solid.transform().SetLocalEulerAngles({0, yaw, 0});
  solid.AddComponent<platform::BoxCollider>().SetSize(size);
  return solid;
}

SolidBox SolidBetween(glm::vec2 min, glm::vec2 max, float height, float base) {
  const glm::vec2 middle = (min + max) / 2.0f, size = max - min;
  // Corners (0, 0) and (10, 4) with height 3 and base 1 give size (10, 3, 4) and centre (5, 2.5,
  // 2). Unlike FillRect this does not sort the corners, so `min` must be the lower on both axes.
  return {.size = {size.x, height, size.y}, .centre = {middle.x, base + height / 2, middle.y}};
}

void AddSolidBoxes(platform::Object& root, const std::string& name, std::span<const SolidBox> boxes) {
  // The group is made even when there are no boxes, so a lookup by name still finds it.
  platform::Object& group = root.world().CreateObject(name, &root.transform());
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    AddSolidBox(group, name + std::to_string(k), boxes[k].centre, boxes[k].size, boxes[k].yaw, kTerrainLayer);
  }
}

platform::Object& AddSolidWall(platform::Object& root, const std::string& name, glm::vec2 from, glm::vec2 to,
                               float foot, float height, float thickness, int layer) {
  const glm::vec2 along = to - from;
  const glm::vec2 middle = (from + to) / 2.0f;
  // A run along +z gives 0 degrees and one along +x gives 90.
  const float yaw = std::atan2(along.x, along.y) * kDegrees;  // the box's length lies along its own z
  return AddSolidBox(root, name, {middle.x, foot + height / 2, middle.y}, {thickness, height, glm::length(along)}, yaw,
                     layer);
}

// The five runs of wall round an enclosure, each from one point (x, z) to another.
template <class Wall>
void EachWallOf(const Enclosure& walls, Wall&& wall) {
  const glm::vec2 lo = walls.min, hi = walls.max;
  wall("South", lo, glm::vec2(hi.x, lo.y));
  wall("North", glm::vec2(lo.x, hi.y), hi);
  // The gateway's side is made of two runs with the gap between them, and the opposite side is one
  // whole run. The gap must lie between lo.y and hi.y, or a run would reach past its corner.
  const float gate_x = walls.gate_east ? hi.x : lo.x, closed_x = walls.gate_east ? lo.x : hi.x;
  wall(walls.gate_east ? "West" : "East", glm::vec2(closed_x, lo.y), glm::vec2(closed_x, hi.y));
  wall(walls.gate_east ? "EastLow" : "WestLow", glm::vec2(gate_x, lo.y), glm::vec2(gate_x, walls.gap_low()));
  wall(walls.gate_east ? "EastHigh" : "WestHigh", glm::vec2(gate_x, walls.gap_high()), glm::vec2(gate_x, hi.y));
}

void DrawEnclosure(Scenery& scenery, int slot, const Enclosure& walls, float foot, float height, float thickness) {
  EachWallOf(walls, [&](const char*, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 middle = (from + to) / 2.0f;
    // Yaw, size and centre follow AddSolidWall's sums; change both together, or the drawn wall
    // parts from its collider.
    const float yaw = std::atan2(to.x - from.x, to.y - from.y) * kDegrees;
    scenery.Box(slot, {thickness, height, glm::distance(from, to)}, {middle.x, foot + height / 2, middle.y}, yaw);
  });
}

void AddSolidEnclosure(platform::Object& root, const std::string& name, const Enclosure& walls, float foot,
                       float height, float thickness) {
  EachWallOf(walls, [&](const char* side, glm::vec2 from, glm::vec2 to) {
    AddSolidWall(root, name + side, from, to, foot, height, thickness);
  });
}

platform::Object& AddSolidSurface(platform::Object& root, const std::string& name, const kit::MeshData& mesh,
                                  const char* surface) {
  platform::Object& ground = root.world().CreateObject(name, &root.transform());
  ground.SetLayer(kTerrainLayer);
  // The submeshes' indices all point into the mesh's one list of positions, so they are joined
  // without any offset.
  std::vector<std::uint32_t> triangles;
  for (const kit::Submesh& part : mesh.submeshes)
    triangles.insert(triangles.end(), part.indices.begin(), part.indices.end());
  auto& collider = ground.AddComponent<platform::MeshCollider>();
  collider.SetMesh(mesh.positions, std::move(triangles));
  UseSurface(root.world(), collider, surface);
  return ground;
}

}  // namespace talvyn::content::backgrounds
