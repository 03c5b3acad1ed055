#pragma once
// What a room map carries besides its look: the ten start points that the room connection draws from, the
// navigator's picture of the map with the two reference points it reads, the map's picture in the room list,
// and solid parts that stand alone as colliders (walls, barriers, decks), which the map's ground function makes
// for the room server's copy as well as for the game.

#include <glm/glm.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "content/game/layers.h"
#include "content/kit/mesh/mesh_data.h"
#include "content/kit/picture/picture.h"
#include "online/room/room_maps.h"
#include "platform/math/color.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

class Scenery;

inline constexpr int kRoomListPictureWidth = 256, kRoomListPictureHeight = 144;  // px

// Where a car may appear when it joins, and the way it faces (degrees about the vertical, 0 along +z).
struct StartPoint {
  glm::vec3 at{0};
  float heading = 0;
};
// How high over the ground a map may put a start point, so that a joining car settles onto its wheels.
inline constexpr float kStartDrop = 0.6f;  // m
// "StartPos0" to "StartPos9" under the root.
void AddStartPoints(platform::Object& root, std::span<const StartPoint, kRoomStartPoints> points);

// The square of ground that the navigator's picture shows, drawn from above with +x to the right and +z up.
struct NavigatorSquare {
  glm::vec2 centre{0};  // x, z of the picture's middle, m
  float half = 400;     // m from the middle to an edge
  // A ground point's place on the picture, 0..1 each way from the bottom-left corner.
  glm::vec2 Place(float x, float z) const;
  // The same in pixels of a picture `size` px a side.
  glm::vec2 Pixel(float x, float z, int size) const { return Place(x, z) * static_cast<float>(size); }
};
// "ZeroRef" at the origin and "NavRef" at the square's far corner under the root, their x and z scales the
// picture's coordinates there, as the navigator reads them (v counted downwards, hence the sign).
void AddNavigatorReferences(platform::Object& root, const NavigatorSquare& square);

// Registers "Materials/<map>navi" (the navigator's picture) and "GUI/Maps/<map>" (the room list's, 256x144),
// each painted on first use.
void RegisterRoomMapPictures(platform::World& world, std::string_view map, std::function<kit::Picture()> navigator,
                             std::function<kit::Picture()> room_list);

// Fills the rectangle between two corners (pixels, either way round) of a map's picture.
void FillRect(kit::Picture& picture, glm::vec2 a, glm::vec2 b, const platform::Color& colour);

// The open-air sky dome grown to `radius` m. It is drawn on the far plane, so its size says only how far the
// camera may roam from the map's middle and stay inside it; a map bigger than the dome's own half kilometre
// widens it, and the sky then shifts by a few degrees at most at the map's ends.
void WidenSkyDome(platform::Object& root, float radius);

// A placement that carries a part's own z axis from `from` to `to`, centred between them: a box of length
// |to - from| along z so placed spans the two points (beams, arches, trusses). Its x axis stays level.
glm::mat4 Spanning(glm::vec3 from, glm::vec3 to);

// A solid box under the root: a child named `name` with a box collider, turned `yaw` degrees about the vertical.
platform::Object& AddSolidBox(platform::Object& root, const std::string& name, glm::vec3 centre, glm::vec3 size,
                              float yaw = 0, int layer = kDefaultLayer);
// A solid box of a map's plan: a building's block, a wall, a railing.
struct SolidBox {
  glm::vec3 size{1};    // m, whole edges
  glm::vec3 centre{0};  // m, on the map
  float yaw = 0;        // degrees about the vertical
};
// A box standing on the plan between two corners (x, z), from `base` up to `base + height`.
SolidBox SolidBetween(glm::vec2 min, glm::vec2 max, float height, float base = 0);
// A child "<name>" of the root holding one solid box "<name><k>" per box, on the Terrain layer, so that the driver
// on foot can stand on them too.
void AddSolidBoxes(platform::Object& root, const std::string& name, std::span<const SolidBox> boxes);
// A solid wall along the ground from `from` to `to` (x, z), its foot at height `foot`.
platform::Object& AddSolidWall(platform::Object& root, const std::string& name, glm::vec2 from, glm::vec2 to,
                               float foot, float height, float thickness, int layer = kDefaultLayer);
// A yard or a hall walled round a rectangle of ground, with one gateway in its west (-x) or east (+x) side.
struct Enclosure {
  glm::vec2 min{0}, max{0};  // x, z of its corners, m
  float gate_z = 0;          // m, the gateway's middle along its side
  float gate_width = 8;      // m
  bool gate_east = false;
  float gap_low() const { return gate_z - gate_width / 2; }
  float gap_high() const { return gate_z + gate_width / 2; }
};
// Its walls drawn as boxes of one material, standing on height `foot`, as AddSolidEnclosure makes them solid.
void DrawEnclosure(Scenery& scenery, int slot, const Enclosure& walls, float foot, float height, float thickness);
// Its walls as solid parts named `name` followed by the side ("South", "EastLow" ...).
void AddSolidEnclosure(platform::Object& root, const std::string& name, const Enclosure& walls, float foot,
                       float height, float thickness);

// Ground that wheels and feet stand on: a child named `name` whose collider is the mesh's triangles (all of its
// submeshes), on the Terrain layer, with the given surface.
platform::Object& AddSolidSurface(platform::Object& root, const std::string& name, const kit::MeshData& mesh,
                                  const char* surface);

}  // namespace talvyn::content::backgrounds
