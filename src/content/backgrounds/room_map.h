#pragma once
// What every room map carries besides its look: the solid boxes that stop a car (walls, buildings, railings),
// the ten points where the room places a joining car, the navigator's picture with the two reference points that
// calibrate it, and the map's picture in the room list.

#include <glm/glm.hpp>

#include <functional>
#include <span>
#include <string_view>

#include "content/kit/picture/picture.h"
#include "platform/math/color.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

// A solid box on the ground: a building's block, a wall, a railing.
struct SolidBox {
  glm::vec3 size{1};    // m, whole edges
  glm::vec3 centre{0};  // m, on the map
  float yaw = 0;        // degrees about the vertical
};

// A box standing on the plan between two corners (x, z), from `base` up to `base + height`.
SolidBox SolidBetween(glm::vec2 min, glm::vec2 max, float height, float base = 0);

// A child "<name>" of `root` holding one collider child "<name><k>" per box, on the Terrain layer, so that the
// driver on foot can stand on them too.
void AddSolidBoxes(platform::Object& root, const char* name, std::span<const SolidBox> boxes);

// Where a joining car is put, "StartPos0" to "StartPos9".
struct StartPoint {
  glm::vec3 at{0};    // m, on the ground: the car is dropped from a little above it
  float heading = 0;  // degrees about the vertical, 0 facing +z
};
inline constexpr int kStartPoints = 10;
void AddStartPoints(platform::Object& root, std::span<const StartPoint, kStartPoints> points);

// The square of the map that the navigator's picture shows, drawn from above with +x to the right and +z up.
struct NavigatorArea {
  glm::vec2 centre{0};  // m, x and z
  float half = 400;     // m from the centre to each edge
  int pixels = 512;     // a side

  // A map point as a pixel position of the picture.
  glm::vec2 Pixel(float x, float z) const;
};
// "ZeroRef" and "NavRef", whose x and z scales are the picture's coordinates at their places.
void AddNavigatorReferences(platform::Object& root, const NavigatorArea& area);

// Fills the rectangle between two corners (pixels, either way round) of a map's picture.
void FillRect(kit::Picture& picture, glm::vec2 a, glm::vec2 b, const platform::Color& colour);

inline constexpr int kMapPictureWidth = 256, kMapPictureHeight = 144;  // px, the room list's map picture

// Registers "Materials/<map>navi" and "GUI/Maps/<map>" once per world, each drawn on first use.
void RegisterMapPictures(platform::World& world, std::string_view map, std::function<kit::Picture()> navigator,
                         std::function<kit::Picture()> list_picture);

}  // namespace talvyn::content::backgrounds
