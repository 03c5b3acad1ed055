/*
 * Draws map features through a MapView, scatters tree places and their trunk blocks, and closes a
 * map's edge with a fence. The fence comes in two halves built from the same SidesOf walls:
 * PerimeterFence puts the visible posts and wires into a Scenery, AddPerimeter hangs the colliders
 * under the root. Neither calls the other, so the caller must give both the same bounds and side
 * flags.
 */
#include "content/backgrounds/room_map_extras.h"

#include <string>

#include "content/backgrounds/scenery.h"
#include "content/game/layers.h"
#include "content/kit/picture/canvas.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

constexpr float kFencePostGap = 6;    // m
constexpr float kFenceHeight = 2.4f;  // m
constexpr float kFenceSolid = 4;      // m high, so that nothing hops it

}  // namespace

void DrawPath(kit::Picture& picture, const MapView& view, std::span<const glm::vec3> points, float width,
              const platform::Color& colour) {
  // Every few metres is enough at a picture's scale; round joints keep the bends smooth.
  const std::size_t step = std::max<std::size_t>(1, static_cast<std::size_t>(2 / view.Scale() / 2));
  // The step is one pixel's worth of metres, used as a count of points: at 0.16 px per m it is 6,
  // at 0.64 it is 1. Fewer than two points draw nothing.
  for (std::size_t i = 0; i + step < points.size(); i += step) {
    const glm::vec2 a = view(points[i].x, points[i].z), b = view(points[i + step].x, points[i + step].z);
    kit::Draw(picture, kit::Union(kit::Line(a, b, width), kit::Circle(b, width / 2)), kit::Solid(colour));
  }
}

void DrawBox(kit::Picture& picture, const MapView& view, glm::vec2 min, glm::vec2 max, const platform::Color& colour) {
  const glm::vec2 a = view(min.x, min.y), b = view(max.x, max.y);
  // A turned view sends +x down the picture, which swaps the corners' vertical order; min and max
  // restore it.
  kit::Draw(picture, kit::RoundedRect(glm::min(a, b), glm::max(a, b), 1), kit::Solid(colour));
}

std::vector<glm::vec3> ScatterPlaces(int count, glm::vec2 min, glm::vec2 max, std::uint32_t seed,
                                     const std::function<bool(glm::vec3)>& keep) {
  constexpr int kTries = 8;
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  std::vector<glm::vec3> places;
  // The tries are one budget shared by all places: 10 places get at most 80 draws, and a strict
  // `keep` can leave the list short.
  for (int k = 0; k < count * kTries && static_cast<int>(places.size()) < count; ++k) {
    // Braces evaluate left to right, so x takes the first draw and z the second, which keeps a
    // seed's places repeatable.
    const glm::vec3 at{min.x + (max.x - min.x) * next(), 0, min.y + (max.y - min.y) * next()};
    if (keep(at)) places.push_back(at);
  }
  return places;
}

std::vector<SolidBox> TrunkBlocks(std::span<const glm::vec3> places) {
  constexpr glm::vec3 kTrunk{0.6f, 4, 0.6f};  // m
  std::vector<SolidBox> trunks;
  for (const glm::vec3& at : places) trunks.push_back({.size = kTrunk, .centre = at + glm::vec3(0, kTrunk.y / 2, 0)});
  return trunks;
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
    // The wire boxes are long in x, so a side running along z is turned a quarter.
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
  std::vector<SolidBox> solids;
  const std::array<WallSide, 4> walls = SidesOf(bounds);
  for (std::size_t k = 0; k < walls.size(); ++k) {
    if (!sides[k]) continue;
    const WallSide& side = walls[k];
    // Swapping the edges stands in for a yaw. The extra 2 m reach 1 m past each end, so that two 1
    // m thick walls leave no gap at a corner.
    const glm::vec3 size =
        side.along.x != 0 ? glm::vec3(side.length + 2, kFenceSolid, 1) : glm::vec3(1, kFenceSolid, side.length + 2);
    // Moving the box out by half its thickness puts its inner face on the line of the posts.
    solids.push_back({.size = size, .centre = side.centre + glm::vec3(0, kFenceSolid / 2, 0) - side.inward * 0.5f});
  }
  AddSolidBoxes(root, "Perimeter", solids);
}

}  // namespace talvyn::content::backgrounds
