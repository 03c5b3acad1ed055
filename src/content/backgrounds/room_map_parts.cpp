#include "content/backgrounds/room_map_parts.h"

#include <string>

#include "content/backgrounds/scenery.h"
#include "content/game/layers.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/roadside.h"
#include "content/roads/scene_parts.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

constexpr float kSpawnLift = 0.6f;                  // m above the ground
constexpr float kFencePostGap = 6;                  // m
constexpr float kFenceHeight = 2.4f;                // m
constexpr float kFenceSolid = 4;                    // m high, so that nothing hops it
constexpr int kListWidth = 256, kListHeight = 144;  // px

}  // namespace

void AddStartPoints(platform::Object& root, std::span<const StartPose> poses) {
  for (std::size_t i = 0; i < poses.size(); ++i) {
    platform::Object& at = root.world().CreateObject("StartPos" + std::to_string(i), &root.transform());
    at.transform().SetLocalPosition(poses[i].at + glm::vec3(0, kSpawnLift, 0));
    at.transform().SetLocalEulerAngles({0, poses[i].heading, 0});
  }
}

// The navigator reads a point's place in its picture from two references: their positions, and in their x and z
// scales the picture's coordinates there (v counted downwards, hence the sign).
void AddNavigatorReferences(platform::Object& root, const MapView& view) {
  platform::World& world = root.world();
  auto place = [&](float x, float z) { return view(x, z) / view.size; };
  platform::Object& zero = world.CreateObject("ZeroRef", &root.transform());
  const glm::vec2 at_origin = place(0, 0);
  zero.transform().SetLocalScale({at_origin.x, 1, -at_origin.y});
  platform::Object& far = world.CreateObject("NavRef", &root.transform());
  const glm::vec2 corner = view.centre + glm::vec2(view.half, view.half * view.size.y / view.size.x);
  far.transform().SetLocalPosition({corner.x, 0, corner.y});
  const glm::vec2 at_far = place(corner.x, corner.y);
  far.transform().SetLocalScale({at_far.x, 1, -at_far.y});
}

void DrawPath(kit::Picture& picture, const MapView& view, std::span<const glm::vec3> points, float width,
              const platform::Color& colour) {
  // Every few metres is enough at a picture's scale; round joints keep the bends smooth.
  const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(2 / view.Scale() / 2));
  for (std::size_t i = 0; i + step < points.size(); i += step) {
    const glm::vec2 a = view(points[i].x, points[i].z), b = view(points[i + step].x, points[i + step].z);
    kit::Draw(picture, kit::Union(kit::Line(a, b, width), kit::Circle(b, width / 2)), kit::Solid(colour));
  }
}

void DrawBox(kit::Picture& picture, const MapView& view, glm::vec2 min, glm::vec2 max, const platform::Color& colour) {
  const glm::vec2 a = view(min.x, min.y), b = view(max.x, max.y);
  kit::Draw(picture, kit::RoundedRect(glm::min(a, b), glm::max(a, b), 1), kit::Solid(colour));
}

void RegisterMapPictures(platform::World& world, std::string_view map, std::function<kit::Picture()> navigator,
                         std::function<kit::Picture()> list_picture) {
  platform::Resources& resources = world.resources();
  const std::string navi = "Materials/" + std::string(map) + "navi";
  if (!resources.HasAsset<platform::Material>(navi)) {
    resources.AddAsset<platform::Material>(navi, [navigator = std::move(navigator)] {
      std::string error;
      auto material = std::make_shared<platform::Material>(platform::Shader::FromFile("unlit", &error));
      material->SetMainTexture(kit::ToTexture(navigator(), {.wrap = platform::WrapMode::kClamp}));
      return material;
    });
  }
  const std::string listed = "GUI/Maps/" + std::string(map);
  if (!resources.HasAsset<platform::Texture>(listed)) {
    resources.AddAsset<platform::Texture>(listed, [list_picture = std::move(list_picture)] {
      return kit::ToTexture(
          list_picture(),
          {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
    });
  }
}

std::vector<glm::vec3> ScatterPlaces(int count, glm::vec2 min, glm::vec2 max, std::uint32_t seed,
                                     const std::function<bool(glm::vec3)>& keep) {
  constexpr int kTries = 8;
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  std::vector<glm::vec3> places;
  for (int k = 0; k < count * kTries && static_cast<int>(places.size()) < count; ++k) {
    const glm::vec3 at{min.x + (max.x - min.x) * next(), 0, min.y + (max.y - min.y) * next()};
    if (keep(at)) places.push_back(at);
  }
  return places;
}

std::vector<Block> TrunkBlocks(std::span<const glm::vec3> places) {
  constexpr glm::vec3 kTrunk{0.6f, 4, 0.6f};  // m
  std::vector<Block> trunks;
  for (const glm::vec3& at : places) trunks.push_back({.centre = at + glm::vec3(0, kTrunk.y / 2, 0), .size = kTrunk});
  return trunks;
}

void AddBlocks(platform::Object& root, const char* name, std::span<const Block> blocks) {
  platform::World& world = root.world();
  platform::Object& group = world.CreateObject(name, &root.transform());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const std::string part = std::string(name) + std::to_string(i);
    AddSolidBox(world, part.c_str(), {.centre = blocks[i].centre, .size = blocks[i].size, .yaw = blocks[i].yaw},
                kTerrainLayer, &group);
  }
}

namespace {

// The bounds' four sides as walls of a room round their middle.
std::array<WallSide, 4> SidesOf(const Bounds& bounds) {
  const glm::vec2 half = (bounds.max - bounds.min) / 2.0f, middle = (bounds.max + bounds.min) / 2.0f;
  std::array<WallSide, 4> sides = WallSides(half.x, half.y);
  for (WallSide& side : sides) side.centre += glm::vec3(middle.x, 0, middle.y);
  return sides;
}

}  // namespace

void PerimeterFence(Scenery& scenery, int post_slot, int wire_slot, const Bounds& bounds, const FenceSides& sides) {
  const std::array<WallSide, 4> walls = SidesOf(bounds);
  for (std::size_t k = 0; k < walls.size(); ++k) {
    if (!sides[k]) continue;
    const WallSide& side = walls[k];
    for (float t = -side.length / 2; t <= side.length / 2; t += kFencePostGap) {
      scenery.Box(post_slot, {0.14f, kFenceHeight, 0.14f},
                  side.centre + side.along * t + glm::vec3(0, kFenceHeight / 2, 0));
    }
    const float yaw = side.along.x != 0 ? 0.0f : 90.0f;
    for (float y : {0.25f, 0.9f, 1.55f, 2.2f}) {
      scenery.Box(wire_slot, {side.length, 0.04f, 0.04f}, side.centre + glm::vec3(0, y, 0), yaw);
    }
    // The mesh between the wires, as a fine dark sheet a little behind them.
    scenery.Box(wire_slot, {side.length, kFenceHeight - 0.3f, 0.01f},
                side.centre + glm::vec3(0, kFenceHeight / 2, 0) - side.inward * 0.05f, yaw);
  }
}

void AddPerimeter(platform::Object& root, const Bounds& bounds, const FenceSides& sides) {
  std::vector<Block> solids;
  const std::array<WallSide, 4> walls = SidesOf(bounds);
  for (std::size_t k = 0; k < walls.size(); ++k) {
    if (!sides[k]) continue;
    const WallSide& side = walls[k];
    const glm::vec3 size =
        side.along.x != 0 ? glm::vec3(side.length + 2, kFenceSolid, 1) : glm::vec3(1, kFenceSolid, side.length + 2);
    solids.push_back({.centre = side.centre + glm::vec3(0, kFenceSolid / 2, 0) - side.inward * 0.5f, .size = size});
  }
  AddBlocks(root, "Perimeter", solids);
}

}  // namespace talvyn::content::backgrounds
