// "rs": the two ends of the square. West, the red brick museum with its towers and, beside it, the gates'
// building with its two arches; east, on its plinth, the cathedral of many coloured onion domes.
#include <array>
#include <cmath>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/rs_plan.h"
#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds::rs {
namespace {

constexpr float kMuseumHigh = 22;  // m
constexpr float kGatesHigh = 20;   // m

// A slim tower of the museum: brick shaft, white stone tent and a golden point.
void Turret(Scenery& s, glm::vec3 base, float half, float high, float roof) {
  s.Facade(kBrickWindows, {2 * half, high, 2 * half}, base + glm::vec3(0, high / 2, 0), {2 * half, 5.5f});
  s.Box(kWhiteStone, {2 * half + 0.5f, 0.6f, 2 * half + 0.5f}, base + glm::vec3(0, high, 0));
  TentRoof(s, kWhiteStone, base + glm::vec3(0, high + 0.3f, 0), half * 0.9f, roof, 8);
  s.Add(kGold, kit::Sphere(0.4f, 8, 5), Placed(base + glm::vec3(0, high + roof, 0)));
}

void Gates(Scenery& s) {
  const float x0 = kGatesX - kGatesDepth / 2, x1 = kGatesX + kGatesDepth / 2;
  const float half = kArchWidth / 2;
  const std::array<glm::vec2, 3> piers = {
      {{kGatesSpan.x, kArchZ[0] - half}, {kArchZ[0] + half, kArchZ[1] - half}, {kArchZ[1] + half, kGatesSpan.y}}};
  for (glm::vec2 pier : piers) {
    s.Facade(kBrick, {x1 - x0, kArchHigh, pier.y - pier.x}, {kGatesX, kArchHigh / 2, (pier.x + pier.y) / 2}, {4, 4});
  }
  const float span = kGatesSpan.y - kGatesSpan.x, middle = (kGatesSpan.x + kGatesSpan.y) / 2;
  s.Facade(kBrickWindows, {x1 - x0, kGatesHigh - kArchHigh, span}, {kGatesX, (kGatesHigh + kArchHigh) / 2, middle},
           {4.3f, 5.5f});
  s.Box(kWhiteStone, {x1 - x0 + 0.6f, 0.7f, span + 0.6f}, {kGatesX, kGatesHigh, middle});
  // The arches' white frames on both faces, and the two towers over the outer piers.
  for (float z : kArchZ) {
    for (float x : {x0 - 0.15f, x1 + 0.15f}) {
      s.Box(kWhiteStone, {0.4f, 0.8f, kArchWidth + 1.2f}, {x, kArchHigh + 0.4f, z});
      for (float side : {-1.0f, 1.0f})
        s.Box(kWhiteStone, {0.4f, kArchHigh, 0.6f}, {x, kArchHigh / 2, z + side * (half + 0.3f)});
    }
  }
  for (float z : {kGatesSpan.x + 5, kGatesSpan.y - 5}) {
    s.Facade(kBrick, {7, 9, 7}, {kGatesX, kGatesHigh + 4.5f, z}, {3.5f, 4.5f});
    s.Box(kWhiteStone, {7.6f, 0.6f, 7.6f}, {kGatesX, kGatesHigh + 9, z});
    TentRoof(s, kGreenRoof, {kGatesX, kGatesHigh + 9.3f, z}, 3.2f, 12, 8);
    s.Add(kGold, kit::Sphere(0.5f, 8, 5), Placed({kGatesX, kGatesHigh + 21.3f, z}));
  }
}

// One chapel of the cathedral: a drum rising from the body and its dome.
void Chapel(Scenery& s, glm::vec3 base, float radius, float high, int dome) {
  s.Post(kBrick, radius, high, base, 12);
  s.Post(kWhiteStone, radius + 0.3f, 0.5f, base + glm::vec3(0, high, 0), 12);
  s.Add(dome, OnionDome(radius * 1.18f), Placed(base + glm::vec3(0, high + 0.5f, 0)));
  s.Post(kGold, 0.12f, radius * 1.3f, base + glm::vec3(0, high + 0.5f + radius * 2.4f, 0), 6);
}

// The round platform with its parapet and steps, and the monument: two bronze figures on a granite plinth.
void BeforeTheCathedral(Scenery& s) {
  s.Post(kWhiteStone, kRostrumRadius, 1.4f, kRostrum, 16);
  s.Post(kGranite, kRostrumRadius + 0.1f, 0.3f, kRostrum + glm::vec3(0, 1.4f, 0), 16);
  s.Post(kWhiteStone, kRostrumRadius - 0.6f, 0.5f, kRostrum + glm::vec3(0, 1.5f, 0), 16);
  s.Box(kGranite, {3.2f, 3.4f, 5.2f}, kMonument + glm::vec3(0, 1.7f, 0));
  s.Box(kGranite, {3.6f, 0.3f, 5.6f}, kMonument + glm::vec3(0, 3.55f, 0));
  for (float z : {-0.9f, 1.0f}) {
    const glm::vec3 foot = kMonument + glm::vec3(0, 3.7f, z);
    s.Post(kBronze, 0.42f, 2.1f, foot, 8);
    s.Add(kBronze, kit::Sphere(0.3f, 8, 5), Placed(foot + glm::vec3(0, 2.4f, 0)));
  }
  s.Box(kBronze, {0.1f, 1.8f, 0.9f}, kMonument + glm::vec3(-0.5f, 5.8f, 1.4f), 20);
}

}  // namespace

void Museum(Scenery& s) {
  const glm::vec2 min{-215, 5}, max{-170, kWallFace};
  const glm::vec2 size = max - min, middle = (min + max) / 2.0f;
  s.Facade(kBrickWindows, {size.x, kMuseumHigh, size.y}, {middle.x, kMuseumHigh / 2, middle.y}, {4.3f, 5.5f});
  s.Box(kWhiteStone, {size.x + 0.8f, 0.8f, size.y + 0.8f}, {middle.x, kMuseumHigh, middle.y});
  s.Box(kRoofTin, {size.x - 2, 4, size.y - 2}, {middle.x, kMuseumHigh + 2, middle.y});
  // Its two tall towers face the square; smaller ones stand at its corners and along its roof.
  for (float z : {min.y + 4.5f, max.y - 4.5f}) Turret(s, {max.x - 4, 0, z}, 3.5f, kMuseumHigh + 12, 14);
  for (float z : {min.y + 3, max.y - 3}) Turret(s, {min.x + 3, 0, z}, 2.5f, kMuseumHigh + 4, 8);
  for (float z = min.y + 12; z < max.y - 10; z += 10.5f) Turret(s, {middle.x, kMuseumHigh + 4, z}, 1.4f, 5, 6);
  // A porch before its door onto the square.
  s.Facade(kBrickWindows, {3, 10, 12}, {max.x - 1.5f, 5, middle.y}, {4, 5});
  TentRoof(s, kWhiteStone, {max.x - 1.5f, 10, middle.y}, 2, 5);
  Gates(s);
}

void Cathedral(Scenery& s) {
  BeforeTheCathedral(s);
  const glm::vec3 top = kCathedral + glm::vec3(0, 3, 0);
  s.Box(kWhiteStone, {44, 3, 38}, kCathedral + glm::vec3(0, 1.5f, 0));
  s.Box(kBrick, {44.4f, 0.6f, 38.4f}, kCathedral + glm::vec3(0, 3.1f, 0));
  s.Facade(kBrick, {28, 9, 26}, top + glm::vec3(0, 4.5f, 0), {3.5f, 4.5f});
  s.Box(kWhiteStone, {28.6f, 0.6f, 26.6f}, top + glm::vec3(0, 9, 0));
  // The tent tower in the middle.
  const glm::vec3 middle = top + glm::vec3(0, 9, 0);
  s.Post(kBrick, 6, 14, middle, 8);
  s.Post(kWhiteStone, 6.5f, 0.8f, middle + glm::vec3(0, 14, 0), 8);
  TentRoof(s, kDomeGreen, middle + glm::vec3(0, 14.8f, 0), 5.5f, 16, 8);
  s.Add(kGold, OnionDome(1.6f), Placed(middle + glm::vec3(0, 30.5f, 0)));
  // Eight chapels round it, the four at the quarters taller, each dome a colour of its own.
  constexpr std::array<int, 8> kDomes = {kGold,    kDomeRed, kDomeGreen, kDomeBlue,
                                         kDomeRed, kGold,    kDomeBlue,  kDomeGreen};
  for (int k = 0; k < 8; ++k) {
    const float a = glm::radians(45.0f * static_cast<float>(k));
    const bool quarter = k % 2 == 0;
    const float reach = quarter ? 10.5f : 9;
    const glm::vec3 base = middle + glm::vec3(std::sin(a) * reach, 0, std::cos(a) * reach);
    Chapel(s, base, quarter ? 3.4f : 2.4f, quarter ? 9 : 6, kDomes[static_cast<std::size_t>(k)]);
  }
  // Its belfry at the south-east corner.
  const glm::vec3 belfry = top + glm::vec3(16, 0, -13);
  s.Facade(kBrick, {5, 16, 5}, belfry + glm::vec3(0, 8, 0), {2.5f, 4});
  TentRoof(s, kDomeGreen, belfry + glm::vec3(0, 16, 0), 2.6f, 7, 8);
  s.Add(kGold, OnionDome(0.8f), Placed(belfry + glm::vec3(0, 23, 0)));
}

}  // namespace talvyn::content::backgrounds::rs
