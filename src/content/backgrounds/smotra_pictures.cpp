// "smotra": the navigator's plan of the square, the avenue and the grounds, and the room list's picture of the
// tower over the square at dusk.
#include "content/backgrounds/smotra_pictures.h"

#include "content/backgrounds/smotra_plan.h"
#include "content/kit/picture/canvas.h"

namespace talvyn::content::backgrounds::smotra {
namespace {

using platform::Color;

// The one building colour serves both the university and the flats at the ends, and the one water
// colour both river and pools.
const Color kRoadGrey{0.66f, 0.66f, 0.68f, 1}, kSquareStone{0.8f, 0.78f, 0.74f, 1}, kPark{0.58f, 0.74f, 0.5f, 1},
    kBuilding{0.92f, 0.86f, 0.72f, 1}, kWaterBlue{0.45f, 0.66f, 0.85f, 1}, kSlopeGreen{0.45f, 0.62f, 0.4f, 1};

}  // namespace

// Paints back to front from the plan's own constants, so a moved road or pool moves here too, and
// a later rectangle covers an earlier one.
kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  // Plan metres to picture pixels: 880 m over 512 pixels is about 1.7 m a pixel.
  auto px = [](float x, float z) { return kNavigator.Pixel(x, z, kNavigatorPixels); };
  // The parks and lawns get no rectangles of their own; they are what the later fills leave
  // uncovered.
  kit::Fill(picture, kit::Solid(kPark));
  // Slope and river reach past the mapped square (x ±440, z up to 380), so their colours run to
  // its border.
  FillRect(picture, px(-500, kBalustrade), px(500, kRiverNear), kSlopeGreen);
  FillRect(picture, px(-500, kRiverNear), px(500, 760), kWaterBlue);
  FillRect(picture, px(-kEnd, kRoad.x), px(kEnd, kRoad.y), kRoadGrey);
  FillRect(picture, px(-kTerraceHalf, kRoad.y), px(kTerraceHalf, kBalustrade), kSquareStone);
  FillRect(picture, px(-kEnd, kAvenue.x), px(kEnd, kAvenue.y), kRoadGrey);
  FillRect(picture, px(-kSquareHalf, kAvenue.y), px(kSquareHalf, kRoad.x), kSquareStone);
  FillRect(picture, px(-kForecourtHalf, kFrontRoad.y), px(kForecourtHalf, kFence), kSquareStone);
  for (float side : {-1.0f, 1.0f}) {
    FillRect(picture, px(side * (kSideRoad - kSideRoadHalf), kFrontRoad.y),
             px(side * (kSideRoad + kSideRoadHalf), kFence), kRoadGrey);
  }
  // 170 is kSideRoad + kSideRoadHalf + 10, the x of the hedges closing this road in Hedges(); keep
  // the two in step.
  FillRect(picture, px(-170, kFrontRoad.x), px(170, kFrontRoad.y), kRoadGrey);
  for (const Pool& pool : Pools()) {
    FillRect(picture, px(pool.at.x - pool.half.x, pool.at.y - pool.half.y),
             px(pool.at.x + pool.half.x, pool.at.y + pool.half.y), kWaterBlue);
  }
  for (const Tier& tier : University()) {
    // Upper tiers stand within the main tower's footprint, so those starting at the ground give
    // the whole outline.
    if (tier.base == 0) FillRect(picture, px(tier.min.x, tier.min.y), px(tier.max.x, tier.max.y), kBuilding);
  }
  // The same footprint as the flats in Solids(), x 420 to 465, of which the map's edge at 440
  // leaves 20 m in view.
  for (float side : {-1.0f, 1.0f})
    FillRect(picture, px(side * kEnd, -300), px(side * (kEnd + 45), kRoad.y + 20), kBuilding);
  return picture;
}

// Drawn in literal pixels with y upwards, symmetrical about x = 128; nothing here follows the
// plan.
kit::Picture ListPicture() {
  kit::Picture picture(kRoomListPictureWidth, kRoomListPictureHeight);
  kit::Fill(picture,
            kit::LinearGradient({0, 30}, {0, 144}, {{0, {0.98f, 0.78f, 0.52f, 1}}, {1, {0.36f, 0.46f, 0.7f, 1}}}));
  // The tower rising in tiers over its wings, the square's lamps and the avenue in front.
  const Color stone{0.86f, 0.78f, 0.64f, 1}, shade{0.7f, 0.62f, 0.5f, 1}, gold{0.98f, 0.8f, 0.3f, 1};
  FillRect(picture, {20, 30}, {236, 58}, shade);
  for (float x : {30.0f, 226.0f}) {
    FillRect(picture, {x - 8, 30}, {x + 8, 76}, stone);
    kit::Draw(picture, kit::Polygon({{x - 5, 76}, {x + 5, 76}, {x, 98}}), kit::Solid(gold));
  }
  FillRect(picture, {98, 30}, {158, 74}, stone);
  FillRect(picture, {108, 74}, {148, 94}, stone);
  FillRect(picture, {116, 94}, {140, 110}, stone);
  kit::Draw(picture, kit::Polygon({{119, 110}, {137, 110}, {128, 138}}), kit::Solid(gold));
  kit::Draw(picture, kit::Circle({128, 140}, 2.5f), kit::Solid(gold));
  kit::Draw(picture, kit::Circle({128, 84}, 5), kit::Solid(gold));
  // Lit windows in the lowest tier: the top row spans y 63 to 68, under its edge at 74.
  for (int row = 0; row < 4; ++row) {
    for (float x = 104; x < 154; x += 8)
      FillRect(picture, {x, 36.0f + row * 9}, {x + 3, 41.0f + row * 9}, {1, 0.9f, 0.6f, 1});
  }
  FillRect(picture, {0, 0}, {256, 30}, {0.3f, 0.3f, 0.33f, 1});
  for (float x = 4; x < 256; x += 20) FillRect(picture, {x, 13}, {x + 10, 14.5f}, {0.95f, 0.95f, 0.9f, 1});
  // Posts start at y 28, two pixels into the avenue, so they must be drawn after it.
  for (float x = 14; x < 256; x += 40) {
    FillRect(picture, {x, 28}, {x + 1.5f, 52}, {0.15f, 0.15f, 0.17f, 1});
    kit::Draw(picture, kit::Circle({x + 0.75f, 53}, 2.5f), kit::Solid({1, 0.95f, 0.75f, 1}));
  }
  return picture;
}

}  // namespace talvyn::content::backgrounds::smotra
