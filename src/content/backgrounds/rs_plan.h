#pragma once
// The plan of "rs", the city square under the fortress wall, shared by the files that build its parts (the map
// stands turned half round on its root: see rs.cpp). In the plan x runs
// east along the square, z north towards the wall; the garage's car stands at the origin, in the square's middle.
//
//   z  55 +------------------------ fortress wall, towers ------------------------+
//      48 | west   | museum |                 square                 | cathedral |  east   | parapet,
//         | plaza  | gates  |          (cobbles, tribune by the wall)          plaza     | river
//     -38 |        |        +-- side street --+---- arcade ----+-- side street --+        |
//         | west   | block  |                 |                |                 | block  | east
//    -110 | street +--------+                 +----------------+                 +--------+ street
//    -134 |                         south street (asphalt)                                |
//    -170 +------------------------------ houses ----------------------------------------+
//        -300    -235     -165              -125            125               160   245  275  280

#include <glm/glm.hpp>

#include <vector>

#include "content/backgrounds/room_map_parts.h"

namespace talvyn::content::backgrounds {
class Scenery;
}

namespace talvyn::content::backgrounds::rs {

// The map's material slots.
enum Slot {
  kCobbles,
  kAsphaltTop,
  kPavement,
  kKerb,
  kBrick,
  kBrickWindows,
  kWhiteStone,
  kGreenRoof,
  kGold,
  kArcade,
  kGlassRoof,
  kGranite,
  kBronze,
  kPlasterYellow,
  kPlasterPink,
  kPlasterBlue,
  kPlasterGreen,
  kPlasterCream,
  kRoofTin,
  kDomeRed,
  kDomeBlue,
  kDomeGreen,
  kLampPost,
  kLampGlow,
  kStarGlow,
  kPaint,
  kLawn,
  kFar,
  kSlots
};

// Edges of the driveable ground and of the blocks round it (m).
inline constexpr float kWallFace = 50;       // z of the fortress wall's face to the square
inline constexpr float kWallThick = 5;       // m
inline constexpr float kWallHigh = 14;       // m to the walkway, the merlons above
inline constexpr float kSquareSouth = -38;   // z of the arcade's front
inline constexpr float kSquareWest = -165;   // x where the square meets the museum and the gates
inline constexpr float kSquareEast = 165;    // x where the square opens to the cathedral's plaza
inline constexpr float kStreetNorth = -110;  // z of the south street's north kerb
inline constexpr float kStreetSouth = -134;  // z of its south kerb
inline constexpr float kWest = -275;         // x of the west street's far kerb
inline constexpr float kEast = 276;          // x of the parapet over the river
inline constexpr float kRiverDrop = 3;       // m from the embankment down to the water
inline constexpr float kFarBank = 470;       // x of the far embankment's middle
inline constexpr float kRiverLength = 1600;  // m of river in sight, along z
inline constexpr float kParapetHigh = 0.9f;  // m: low enough that the river shows over it from a car
inline constexpr float kSouth = -170;        // z of the back of the houses on the south street

// A block of buildings with flat roofs: its plan, its height and the facade's slot.
struct Block {
  glm::vec2 min, max;  // m, x and z
  float height;        // m to the cornice
  int slot;
};
// The city blocks round the square (streets' houses, the arcade, the museum), which the full map dresses.
const std::vector<Block>& Blocks();

// A tower of the fortress wall, standing out of it on both sides: square tiers of brick under a green tent
// roof. The tallest carries the clock.
struct Tower {
  float x;       // m, its middle along the wall
  float half;    // m from its middle to a side, at its foot
  float height;  // m to the foot of its tent roof
  float roof;    // m of tent roof
};
const std::vector<Tower>& Towers();

// The arcade's three entrances stand this far forward of its front, into the square.
inline constexpr float kEntranceForward = 0.5f;  // m

// The gates' building west of the square: its two arches, each a gateway that a gate closes.
inline constexpr float kGatesX = -191;          // x of the building's middle
inline constexpr float kGatesDepth = 14;        // m along x
inline constexpr float kArchWidth = 9;          // m
inline constexpr float kArchHigh = 7;           // m
inline constexpr float kArchZ[2] = {-24, -11};  // z of each arch's middle
inline constexpr glm::vec2 kGatesSpan{-38, 5};  // z from its south end to the museum

// The tribune before the wall and the cathedral on the east plaza: where they stand.
inline constexpr glm::vec3 kTribune{30, 0, 42};     // the middle of its foot
inline constexpr glm::vec3 kCathedral{205, 0, 25};  // the middle of its platform
// Before the cathedral: the round stone platform of old proclamations and the monument of two heroes.
inline constexpr glm::vec3 kRostrum{160, 0, 14};   // its middle
inline constexpr float kRostrumRadius = 6;         // m
inline constexpr glm::vec3 kMonument{176, 0, -6};  // the middle of its plinth

// Everything solid: blocks, wall and towers, tribune, cathedral, gates, parapet, lamp posts.
std::vector<SolidBox> Solids();

// The lamp standards along the streets and before the arcade (x, z).
std::vector<glm::vec2> Lamps();

// The dressing of each part, into the map's one mesh.
void Streets(Scenery& s);
void Fortress(Scenery& s);
void Battlements(Scenery& s);  // the merlons of the wall and its towers
void BeyondTheWall(Scenery& s);
void Arcade(Scenery& s);
void Museum(Scenery& s);
void Cathedral(Scenery& s);
void Town(Scenery& s);
void Riverside(Scenery& s);

}  // namespace talvyn::content::backgrounds::rs
