#pragma once
// The plan of "smotra", the square before the university on the hills over the river, shared by the files that
// build its parts. x runs east along the avenue, z north towards the river; the garage's car stands at the origin,
// on the square, with the university's tower behind it.
//
//   z  150 ~~~~~~ balustrade of the viewpoint terrace; below it the wooded slope, the river, the city ~~~~~~
//      125 ------------------------ the road along the terrace -------------------------------------
//       95     park (fenced)    |        square         |     park (fenced)
//      -20 ------------------------ the wide avenue -----------------------------------------------
//      -62 ==== fence ====[west opening]=====[main gate]=====[east gate]==== fence ====
//          lawns   | side road |  forecourt, fountains  | side road |   lawns
//     -255 --------+-------- the road before the building --------+---------
//     -270                    the university, its tower in the middle
//         -420    -160       -140   -60      0       60  140      160       420

#include <glm/glm.hpp>

#include <vector>

#include "content/backgrounds/room_map_parts.h"

namespace talvyn::content::backgrounds {
class Scenery;
}

namespace talvyn::content::backgrounds::smotra {

enum Slot {
  kAsphaltTop,
  kSquareTop,
  kPavement,
  kKerb,
  kPaint,
  kLawn,
  kStone,      // the university's light facades
  kStoneTrim,  // its cornices, pilasters and the balustrades
  kRedBrick,   // the wings' red-brown lower floors
  kGold,
  kSpire,
  kWater,
  kRailing,
  kHedge,
  kLampPost,
  kLampGlow,
  kHouse,
  kHouseB,
  kSlope,
  kStadium,
  kGlassTower,
  kFar,
  kSlots
};

inline constexpr float kEnd = 420;                  // m, x of the map's west and east ends
inline constexpr float kBalustrade = 150;           // z of the terrace's balustrade
inline constexpr float kTerraceHalf = 230;          // m, the terrace's half length along x
inline constexpr glm::vec2 kRoad{95, 125};          // z of the road along the terrace, south and north kerbs
inline constexpr glm::vec2 kAvenue{-60, -20};       // z of the avenue's kerbs
inline constexpr float kMedian = -40;               // z of its middle
inline constexpr float kSquareHalf = 110;           // m, the square's half width between the parks
inline constexpr float kFence = -62;                // z of the grounds' fence
inline constexpr glm::vec2 kFrontRoad{-270, -255};  // z of the road before the building
inline constexpr float kForecourtHalf = 60;         // m
inline constexpr float kSideRoad = 150;             // m, x of the side roads' middles (both sides)
inline constexpr float kSideRoadHalf = 10;          // m
inline constexpr float kMainGateHalf = 7;           // m, half the main gate's opening
inline constexpr float kDrop = 62;                  // m from the terrace down to the river
inline constexpr float kRiverNear = 300;            // z of the river's near bank
// Far enough off that the far bank shows over the balustrade from a car on the terrace.
inline constexpr float kRiverFar = 760;  // z of the river's far bank

// The university's blocks: the tower's tiers over its middle and the wings to both sides.
struct Tier {
  glm::vec2 min, max;  // m, x and z
  float base, top;     // m
};
const std::vector<Tier>& University();

// Everything solid: the building, fences and railings, balustrade and parapets, fountains' rims, houses at the
// ends, lamp posts.
std::vector<SolidBox> Solids();
// Lamp standards (x, z) along the avenue's median, the roads and round the square.
std::vector<glm::vec2> Lamps();
// The fences' runs (x from, x to at z; or z from, z to at x), whose gaps are the gateways: the railing of the
// grounds along the avenue, and the clipped hedges round the parks and lawns.
struct Run {
  glm::vec2 from, to;
};
std::vector<Run> Fences();
std::vector<Run> Hedges();
inline constexpr float kHedgeThick = 0.8f;  // m
// The fountains' pools in the forecourt (centre x, z; half size).
struct Pool {
  glm::vec2 at, half;
};
const std::vector<Pool>& Pools();

void Streets(Scenery& s);
void Parks(Scenery& s);
void Building(Scenery& s);
void Forecourt(Scenery& s);
void View(Scenery& s);

// Where the parks' trees stand, inside their fences.
std::vector<glm::vec3> ParkTrees();
// The height of the slope below the terrace at z (0 at the balustrade, -kDrop at the river).
float SlopeHeight(float z);
// The trees of the slope below the terrace.
std::vector<glm::vec3> SlopeTrees();

}  // namespace talvyn::content::backgrounds::smotra
