// "rs": the navigator's plan of the square and its streets, and the room list's picture of it.
#include "content/backgrounds/rs_pictures.h"

#include "content/backgrounds/rs_plan.h"
#include "content/kit/picture/canvas.h"

namespace talvyn::content::backgrounds::rs {
namespace {

using platform::Color;

const Color kCobbleGrey{0.5f, 0.5f, 0.54f, 1}, kStreetGrey{0.66f, 0.66f, 0.68f, 1}, kHouse{0.93f, 0.88f, 0.76f, 1},
    kBrickRed{0.72f, 0.25f, 0.18f, 1}, kWater{0.45f, 0.66f, 0.85f, 1}, kLawnGreen{0.6f, 0.76f, 0.5f, 1},
    kGreenTop{0.3f, 0.55f, 0.4f, 1}, kGoldTop{0.95f, 0.76f, 0.25f, 1};

}  // namespace

// Painted from the ground up, each fill covering what lies under it: the streets have to come
// before the blocks, and the gates before their arches.
kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPixels, kNavigatorPixels);
  // The plan's places, turned as the map stands.
  auto px = [](float x, float z) { return kNavigator.Pixel(-x, -z, kNavigatorPixels); };
  kit::Fill(picture, kit::Solid(kHouse));
  // The lawn runs past the picture's north edge at plan z 270 and the water past its east edge at
  // x 330, so no strip of the house colour is left beyond them.
  FillRect(picture, px(-320, kWallFace), px(kEast, 400), kLawnGreen);
  FillRect(picture, px(kEast, -400), px(470, 400), kWater);
  FillRect(picture, px(-310, kSouth), px(kEast, kSquareSouth), kStreetGrey);
  FillRect(picture, px(kWest, kSquareSouth), px(kEast, kWallFace), kCobbleGrey);
  for (const Block& block : Blocks())
    FillRect(picture, px(block.min.x, block.min.y), px(block.max.x, block.max.y), kHouse);
  // Blocks() holds neither the arcade nor the museum, so both are drawn here from the same corners
  // that Solids() gives them; moving either means changing both places.
  FillRect(picture, px(-125, -110), px(125, kSquareSouth), {0.9f, 0.86f, 0.78f, 1});
  FillRect(picture, px(-215, 5), px(-170, kWallFace), kBrickRed);
  FillRect(picture, px(kGatesX - kGatesDepth / 2, kGatesSpan.x), px(kGatesX + kGatesDepth / 2, kGatesSpan.y),
           kBrickRed);
  // Cuts the gateways back out of the brick just laid: the arch at z -24 clears -28.5 to -19.5 and
  // the one at -11 clears -15.5 to -6.5, which leaves three piers.
  for (float z : kArchZ) {
    FillRect(picture, px(kGatesX - kGatesDepth / 2, z - kArchWidth / 2),
             px(kGatesX + kGatesDepth / 2, z + kArchWidth / 2), kCobbleGrey);
  }
  FillRect(picture, px(-310, kWallFace), px(kEast + 4, kWallFace + kWallThick), kBrickRed);
  for (const Tower& t : Towers()) {
    const float middle = kWallFace + kWallThick / 2;
    FillRect(picture, px(t.x - t.half, middle - t.half), px(t.x + t.half, middle + t.half), kBrickRed);
  }
  FillRect(picture, px(kTribune.x - 13, kTribune.z - 6), px(kTribune.x + 13, kTribune.z + 6), {0.3f, 0.25f, 0.25f, 1});
  // px converts points, not lengths, so the radius of 16 m is scaled here: 16 * 512 / 660 is about
  // 12.4 pixels.
  kit::Draw(picture, kit::Circle(px(kCathedral.x, kCathedral.z), 16 * kNavigatorPixels / (2 * kNavigator.half)),
            kit::Solid(kBrickRed));
  return picture;
}

// Laid out in pixels with y counted up from the bottom edge, and painted from back to front.
kit::Picture ListPicture() {
  kit::Picture picture(kRoomListPictureWidth, kRoomListPictureHeight);
  kit::Fill(picture,
            kit::LinearGradient({0, 40}, {0, 144}, {{0, {0.78f, 0.86f, 0.95f, 1}}, {1, {0.42f, 0.6f, 0.86f, 1}}}));
  // The setts in front, the wall across the middle with its towers, the cathedral's domes on the right.
  FillRect(picture, {0, 0}, {256, 42}, {0.4f, 0.4f, 0.44f, 1});
  for (int row = 0; row < 6; ++row)
    FillRect(picture, {0, 6.0f + row * 6.5f}, {256, 7.0f + row * 6.5f}, {0.33f, 0.33f, 0.37f, 1});
  FillRect(picture, {0, 42}, {190, 70}, kBrickRed);
  // Merlons 4 wide with gaps of 3; the last runs from 184 to 188, inside the wall's end at 190.
  for (float x = 2; x < 190; x += 7) FillRect(picture, {x, 70}, {x + 4, 75}, kBrickRed);
  for (float x : {30.0f, 95.0f, 150.0f}) {
    // The tower at 95 is the tall one. Its roof ends at 112 + 26 = 138, inside the red circle
    // drawn below at 140 with radius 3, so a new height means moving that circle too.
    const float high = x == 95 ? 112 : 92, half = x == 95 ? 10 : 8;
    FillRect(picture, {x - half, 42}, {x + half, high}, kBrickRed);
    kit::Draw(picture, kit::Polygon({{x - half, high}, {x + half, high}, {x, high + 26}}), kit::Solid(kGreenTop));
  }
  kit::Draw(picture, kit::Circle({95, 96}, 5), kit::Solid({0.96f, 0.95f, 0.9f, 1}));
  kit::Draw(picture, kit::Circle({95, 140}, 3), kit::Solid({0.9f, 0.15f, 0.1f, 1}));
  FillRect(picture, {196, 42}, {256, 66}, kBrickRed);
  const Color domes[] = {{0.2f, 0.6f, 0.4f, 1}, {0.85f, 0.2f, 0.15f, 1}, kGoldTop, {0.2f, 0.4f, 0.8f, 1}};
  const float at[] = {204, 218, 234, 248};
  for (int k = 0; k < 4; ++k) {
    // Each drum starts at 60, inside the body that reaches 66, so no sky shows between them.
    const float x = at[k], base = k == 2 ? 84 : 72;
    FillRect(picture, {x - 5, 60}, {x + 5, base}, kBrickRed);
    kit::Draw(picture, kit::Circle({x, base + 5}, 7), kit::Solid(domes[k]));
    // The point's foot lies 4 above the circle's centre, where the circle is still wider than the
    // foot, so the two join without a notch.
    kit::Draw(picture, kit::Polygon({{x - 4, base + 9}, {x + 4, base + 9}, {x, base + 17}}), kit::Solid(domes[k]));
  }
  return picture;
}

}  // namespace talvyn::content::backgrounds::rs
