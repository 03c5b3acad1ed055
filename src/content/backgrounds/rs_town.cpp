// "rs": the streets' houses and lamps, and the river beyond the parapet with the far bank's houses.
#include <cmath>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/rs_plan.h"

namespace talvyn::content::backgrounds::rs {

namespace {
constexpr float kFarBankDepth = 400;  // m of the far bank's ground behind its embankment
}  // namespace

void Town(Scenery& s) {
  for (const Block& block : Blocks()) {
    House(s, {.min = block.min,
              .max = block.max,
              .height = block.height,
              .facade = block.slot,
              .cornice = kWhiteStone,
              .roof = kRoofTin,
              .bay = 4,
              .storey = 4});
  }
  for (glm::vec2 lamp : Lamps()) LampStandard(s, kLampPost, kLampGlow, {lamp.x, 0, lamp.y});
}

void Riverside(Scenery& s) {
  // The parapet and the embankment's face down to the water (the water itself is the map's river surface).
  const float length = kWallFace - kStreetSouth + 40;
  const float middle = (kWallFace + kStreetSouth - 40) / 2;
  s.Box(kGranite, {4, kParapetHigh, length}, {kEast + 2, kParapetHigh / 2, middle});
  s.Box(kGranite, {1, kRiverDrop + 1, 1200}, {kEast + 4.5f, -kRiverDrop / 2 - 0.5f, 0});
  // The far bank, a row of tall houses along its own embankment, on a street of its own.
  s.Box(kGranite, {6, kRiverDrop + 1, kRiverLength}, {kFarBank, -(kRiverDrop + 1) / 2, 0});
  s.Add(kPavement, backgrounds::Ground({kFarBankDepth, kRiverLength}, 0, 3),
        Placed({kFarBank + 3 + kFarBankDepth / 2, 0, 0}));
  const int slots[] = {kPlasterCream, kPlasterYellow, kPlasterPink, kPlasterBlue, kPlasterGreen};
  int k = 0;
  for (float z = -520; z < 520; z += 46, ++k) {
    const float high = 18 + static_cast<float>((k * 7) % 5) * 5;
    House(s, {.min = {kFarBank + 6, z},
              .max = {kFarBank + 36, z + 40},
              .height = high,
              .facade = slots[k % 5],
              .cornice = kWhiteStone,
              .roof = kRoofTin,
              .bay = 4,
              .storey = 4});
  }
}

}  // namespace talvyn::content::backgrounds::rs
