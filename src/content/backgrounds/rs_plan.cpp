#include "content/backgrounds/rs_plan.h"

#include <cmath>

namespace talvyn::content::backgrounds::rs {
namespace {

constexpr float kLampThick = 0.3f, kLampHigh = 6.4f;  // m: a lamp standard's solid

}  // namespace

const std::vector<Block>& Blocks() {
  static const std::vector<Block> blocks = {
      // West of the side street, the block behind the gates.
      {{-235, -110}, {-198, -38}, 18, kPlasterYellow},
      {{-198, -110}, {-160, -38}, 16, kPlasterPink},
      // East of the other side street.
      {{160, -110}, {200, -38}, 20, kPlasterCream},
      {{200, -110}, {245, -38}, 16, kPlasterBlue},
      // The houses along the south street's far side.
      {{-310, -170}, {-230, -134}, 20, kPlasterYellow},
      {{-230, -170}, {-170, -134}, 24, kPlasterCream},
      {{-170, -170}, {-100, -134}, 18, kPlasterPink},
      {{-100, -170}, {-20, -134}, 22, kPlasterBlue},
      {{-20, -170}, {60, -134}, 18, kPlasterYellow},
      {{60, -170}, {130, -134}, 24, kPlasterGreen},
      {{130, -170}, {200, -134}, 16, kPlasterCream},
      {{200, -170}, {300, -134}, 20, kPlasterPink},
      // The long riding hall that closes the west street.
      {{-310, -134}, {-275, 50}, 12, kPlasterCream},
  };
  return blocks;
}

const std::vector<Tower>& Towers() {
  static const std::vector<Tower> towers = {
      {-250, 6, 26, 14},   {-150, 5, 24, 12},   {-60, 6, 30, 16}, {30, 4.5f, 22, 10},
      {120, 7.5f, 44, 26}, {200, 5.5f, 28, 14}, {266, 6, 26, 14},
  };
  return towers;
}

std::vector<glm::vec2> Lamps() {
  std::vector<glm::vec2> lamps;
  auto in_side_street = [](float x) { return std::abs(std::abs(x) - 142.5f) < 20; };
  for (float x = -255; x <= 260; x += 35) {
    if (!in_side_street(x)) lamps.push_back({x, kStreetNorth - 1.5f});
    lamps.push_back({x + 17, kStreetSouth + 1.5f});
  }
  for (float z = -100; z <= 40; z += 35) {
    lamps.push_back({kWest + 1.5f, z});
    lamps.push_back({kEast - 1.5f, z});
  }
  for (float x = -110; x <= 110; x += 27.5f) lamps.push_back({x, kSquareSouth + 2});
  for (float z = -95; z <= -50; z += 22.5f) {
    for (float x : {-126.5f, 126.5f}) lamps.push_back({x, z});
  }
  return lamps;
}

std::vector<SolidBox> Solids() {
  std::vector<SolidBox> solids;
  for (const Block& block : Blocks()) solids.push_back(SolidBetween(block.min, block.max, block.height));
  // The arcade and the museum.
  solids.push_back(SolidBetween({-125, -110}, {125, kSquareSouth}, 18));
  for (float x : {-112.0f, 0.0f, 112.0f}) {
    const float half = x == 0 ? 11 : 7;
    solids.push_back(SolidBetween({x - half, kSquareSouth - 1}, {x + half, kSquareSouth + kEntranceForward}, 22));
  }
  solids.push_back(SolidBetween({-215, 5}, {-170, kWallFace}, 22));
  // The gates: three piers, and over each arch the building's upper storeys.
  const float gx0 = kGatesX - kGatesDepth / 2, gx1 = kGatesX + kGatesDepth / 2;
  const float half_arch = kArchWidth / 2;
  solids.push_back(SolidBetween({gx0, kGatesSpan.x}, {gx1, kArchZ[0] - half_arch}, 20));
  solids.push_back(SolidBetween({gx0, kArchZ[0] + half_arch}, {gx1, kArchZ[1] - half_arch}, 20));
  solids.push_back(SolidBetween({gx0, kArchZ[1] + half_arch}, {gx1, kGatesSpan.y}, 20));
  for (float z : kArchZ)
    solids.push_back(SolidBetween({gx0, z - half_arch}, {gx1, z + half_arch}, 20 - kArchHigh, kArchHigh));
  // The fortress wall and the feet of its towers, which stand out into the square.
  solids.push_back(SolidBetween({-310, kWallFace}, {kEast + 4, kWallFace + kWallThick}, kWallHigh + 2.5f));
  for (const Tower& tower : Towers()) {
    const float middle = kWallFace + kWallThick / 2;
    solids.push_back(SolidBetween({tower.x - tower.half, middle - tower.half},
                                  {tower.x + tower.half, middle + tower.half}, tower.height));
  }
  // The tribune's two lower tiers and the cathedral's plinth.
  solids.push_back({.size = {26, 3, 12}, .centre = kTribune + glm::vec3(0, 1.5f, 0)});
  solids.push_back({.size = {19, 5.5f, 8}, .centre = kTribune + glm::vec3(0, 2.75f, 0)});
  solids.push_back({.size = {44, 3, 38}, .centre = kCathedral + glm::vec3(0, 1.5f, 0)});
  // The round platform as an octagon of two squares, and the monument's plinth.
  for (float yaw : {0.0f, 45.0f}) {
    const float side = 2 * kRostrumRadius * 0.924f;
    solids.push_back({.size = {side, 1.4f, side}, .centre = kRostrum + glm::vec3(0, 0.7f, 0), .yaw = yaw});
  }
  solids.push_back({.size = {3.2f, 4, 5.2f}, .centre = kMonument + glm::vec3(0, 2, 0)});
  // The parapet over the river.
  solids.push_back(SolidBetween({kEast, kStreetSouth}, {kEast + 4, kWallFace}, kParapetHigh));
  for (glm::vec2 lamp : Lamps()) {
    solids.push_back({.size = {kLampThick, kLampHigh, kLampThick}, .centre = {lamp.x, kLampHigh / 2, lamp.y}});
  }
  return solids;
}

}  // namespace talvyn::content::backgrounds::rs
