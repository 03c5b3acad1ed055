#pragma once
// Buildings that stand by a race track or an airfield: grandstands, a pit building with its garages, stacks of
// tyres and floodlight masts. Each is drawn into a scenery and gives the box that stops a car at it.

#include <glm/glm.hpp>

#include "content/backgrounds/room_map_extras.h"

namespace talvyn::content::backgrounds {

class Scenery;

struct TracksideSlots {
  int concrete, seats, roof, steel, glass, doors, glow;
};

// Where a building stands: the middle of its front at the ground, the way its front looks (degrees about the
// vertical) and its length along that front.
struct Frontage {
  glm::vec3 front{0};
  float facing = 0;
  float length = 60;  // m
};

// Stepped seats under a roof on posts, `rows` deep.
void Grandstand(Scenery& s, const TracksideSlots& slots, const Frontage& at, int rows);
SolidBox GrandstandBlock(const Frontage& at, int rows);

// Two storeys: garages with doors below, a glazed hall above under a roof that reaches over the front.
void PitBuilding(Scenery& s, const TracksideSlots& slots, const Frontage& at, float depth);
SolidBox PitBuildingBlock(const Frontage& at, float depth);

// A hall with a rounded roof and a wide door on its front, as an airfield's hangar.
void Hangar(Scenery& s, const TracksideSlots& slots, const Frontage& at, float depth, float height);
SolidBox HangarBlock(const Frontage& at, float depth, float height);

// A mast with a bank of lamps on top, aimed along `facing`.
void Floodlight(Scenery& s, const TracksideSlots& slots, glm::vec3 base, float height, float facing);

// Old tyres stacked `layers` high in a row of `stacks`, along `yaw`.
void TyreWall(Scenery& s, int slot, glm::vec3 middle, float yaw, int stacks, int layers);

}  // namespace talvyn::content::backgrounds
