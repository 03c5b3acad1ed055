#pragma once
// What the two mission places share, each built once as a menu scene (the place as a showcase the menu's
// camera orbits) and once as a level scene (the same place to drive in, with its start points, level
// controller and HUD): the land round a place, the level's own pieces and the showcase's.

#include <glm/glm.hpp>

#include <initializer_list>
#include <string>

#include "content/backgrounds/scenery.h"
#include "platform/math/color.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

namespace backgrounds {
struct Enclosure;
}  // namespace backgrounds

// Where a car stands, and the way it faces (degrees about the vertical, 0 along +z, 90 along +x).
struct PlacedCar {
  glm::vec3 at{0};
  float heading = 0;
};

// Grass out to the horizon round the place, a little below its paving, and low hills on the skyline.
void AddLandAround(platform::Object& root, const std::string& name);

// Rows of the game's trees on the land outside a place's fence, the rectangle between two corners (x, z).
void AddTreesAround(platform::Object& root, glm::vec2 min, glm::vec2 max);

// Lamp glass or a lit window that glows faintly by day and full at night, in the colour `glow`.
backgrounds::Finish NightGlow(const platform::Color& colour, const platform::Color& glow);
// Hands the sky the materials of those slots of the scenery child `scenery` of `root`, which it lights at night.
void LightAtNight(platform::Object& root, const char* scenery, std::initializer_list<int> slots);

// A level in the place: "StartPos" and "StartPosFactoryMode" at `start`, the level controller with the
// navigator's caption, the car camera behind the start and the sky, and the HUD on `canvas`.
void AddLevelPieces(platform::World& world, platform::Object& canvas, const PlacedCar& start,
                    const std::string& caption_en, const std::string& caption_ru);

// A mission menu's showcase: "CarPos" at `car`, "CamPivot" above it with "CamPos" a few metres off it, the
// camera "Cam" there looking at the pivot, and the sky.
void AddShowcase(platform::World& world, const PlacedCar& car);

// A hall's gateway: the wall above it up to the roof at `hall_height` in slot `wall`, and a frame round it in
// slot `frame`, `gate_height` m high.
struct Gateway {
  int wall, frame;
  float hall_height, gate_height, wall_thickness;
};
void DrawGateway(backgrounds::Scenery& scenery, const backgrounds::Enclosure& hall, const Gateway& gateway);

// The car of the mission to play next standing at "CarPos", seen from outside as the garage shows its car, in the
// finish and with the load the mission gives it; none once the series is done. The menu's database must stand.
void AddShowcaseCar(platform::World& world);

// The scene object at a place on the plan: a start point `drop` m above the ground facing `heading`.
platform::Object& AddStartPoint(platform::World& world, const char* name, const PlacedCar& at);

}  // namespace talvyn::content
