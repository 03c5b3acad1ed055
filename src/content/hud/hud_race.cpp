/*
 * Places the race's parts of the HUD: a large text line and a board with two rows of start lamps.
 * Each lamp position holds a dark lens and a coloured one on the same spot, and the RaceLights
 * component receives all of them as four arrays, so that it can change a lamp's look without new
 * pictures. The plate and the lenses are drawn in code at two pixels a canvas unit and shared by
 * key. Nothing here takes touches, so the controls under it keep working.
 */
#include "content/hud/hud_race.h"

#include <string>

#include "content/kit/picture/canvas.h"
#include "content/kit/picture/paint.h"
#include "content/kit/picture/shapes.h"
#include "content/kit/widgets/widget_sprites.h"
#include "online/room/games/race.h"
#include "online/room/games/race_lights.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;
using platform::World;

constexpr float kLamp = 40;       // canvas units across one lamp
// With 40-unit lamps this leaves 10 units between neighbours in a row, and the row pitch below
// leaves 8 between the rows.
constexpr float kLampPitch = 50;  // canvas units from one lamp's centre to the next
constexpr float kRowPitch = 48;   // canvas units between the two rows
constexpr glm::vec2 kBoard{276, 110};
constexpr float kBoardTop = 12;  // canvas units from the top of the screen
constexpr glm::vec2 kBonusText{900, 120};
constexpr float kBonusTextTop = 200;  // canvas units from the top of the screen to the text's box
constexpr int kBonusFont = 84;
constexpr float kPixels = 2;  // sprite pixels a canvas unit

enum class Lens { kDark, kRed, kGreen };

kit::Picture LensPicture(Lens lens) {
  const float size = kLamp * kPixels;
  kit::Picture picture(static_cast<int>(size), static_cast<int>(size));
  const glm::vec2 centre{size / 2, size / 2};
  // One pixel short of the picture's edge, so that the rim's smoothing is not cut off: 80 / 2 - 1
  // = 39.
  const float r = size / 2 - 1;
  kit::Draw(picture, kit::Circle(centre, r), kit::Solid({0.02f, 0.02f, 0.025f, 1}));
  Color inner{0.16f, 0.16f, 0.18f, 1}, outer{0.07f, 0.07f, 0.08f, 1};
  if (lens == Lens::kRed) inner = {1, 0.55f, 0.45f, 1}, outer = {0.85f, 0.05f, 0.02f, 1};
  if (lens == Lens::kGreen) inner = {0.7f, 1, 0.7f, 1}, outer = {0.05f, 0.8f, 0.2f, 1};
  // The lens covers 0.84 of the radius and leaves a dark ring around it. The gradient's centre is
  // moved up and to the left by a fifth of the radius, 7.8 pixels, which makes the glass look
  // rounded.
  kit::Draw(picture, kit::Circle(centre, r * 0.84f),
            kit::RadialGradient(centre - glm::vec2(r * 0.2f, -r * 0.2f), r, {{0, inner}, {1, outer}}));
  return picture;
}

std::shared_ptr<const platform::Sprite> LensSprite(World& world, Lens lens) {
  // The key holds only the lens's colour, so all lamps of one colour share a sprite.
  return kit::SharedSprite(world, "GUI/RaceLights/lens" + std::to_string(static_cast<int>(lens)),
                           glm::ivec2(static_cast<int>(kLamp * kPixels)), [lens] { return LensPicture(lens); });
}

kit::Picture PlatePicture() {
  const glm::vec2 size = kBoard * kPixels;
  kit::Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
  kit::Draw(picture, kit::RoundedRect({0, 0}, size, 18 * kPixels), kit::Solid({0.04f, 0.045f, 0.05f, 0.88f}));
  // The frame is the plate less a copy inset by 3 units. The inner corner radius is smaller by the
  // same 3, 15 against 18, which keeps the frame equally wide around the corners.
  kit::Draw(picture,
            kit::Subtract(kit::RoundedRect({0, 0}, size, 18 * kPixels),
                          kit::RoundedRect(glm::vec2(3 * kPixels), size - 3 * kPixels, 15 * kPixels)),
            kit::Solid({0.5f, 0.52f, 0.55f, 1}));
  return picture;
}

// Hangs an object from the middle of its parent's top edge. Heights grow upwards, so a distance
// down from the top goes in as a negative position.
platform::RectTransform& TopCentred(Object& object, float top, glm::vec2 size) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, -top});
  return rect;
}

platform::Transform& PlaceLens(World& world, Object& board, const std::string& name, Lens lens, glm::vec2 at) {
  Object& object = world.CreateObject(name, &board.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({kLamp, kLamp});
  rect.SetAnchoredPosition(at);
  auto& image = object.AddComponent<platform::Image>();
  image.sprite = LensSprite(world, lens);
  image.raycastTarget = false;
  return object.transform();
}

void PlaceBoard(World& world, Object& hud) {
  Object& board = world.CreateObject(RaceLights::kObjectName, &hud.transform());
  TopCentred(board, kBoardTop, kBoard);
  auto& plate = board.AddComponent<platform::Image>();
  plate.sprite = kit::SharedSprite(world, "GUI/RaceLights/plate", glm::ivec2(kBoard * kPixels), PlatePicture);
  plate.raycastTarget = false;
  RaceLights::Lamps black_up, green, black_down, red;
  for (int i = 0; i < RaceLights::kLamps; ++i) {
    // Lamp 2 is the middle one: indices 0 to 4 give x = -100, -50, 0, 50 and 100, which centres a
    // row of five on the board.
    const float x = (static_cast<float>(i) - 2) * kLampPitch;
    const std::string n = std::to_string(i);
    // Dark before coloured in each row: both have the same position, and the later child lies in
    // front, so a shown coloured lens covers its dark one.
    black_up[i] = PlaceLens(world, board, "up_black" + n, Lens::kDark, {x, kRowPitch / 2});
    green[i] = PlaceLens(world, board, "up_green" + n, Lens::kGreen, {x, kRowPitch / 2});
    black_down[i] = PlaceLens(world, board, "down_black" + n, Lens::kDark, {x, -kRowPitch / 2});
    red[i] = PlaceLens(world, board, "down_red" + n, Lens::kRed, {x, -kRowPitch / 2});
  }
  // Made last: it hides the whole board when it wakes.
  auto& lights = board.AddComponent<RaceLights>();
  lights.lights_black_up = black_up;
  lights.light_green = green;
  lights.lights_black_down = black_down;
  lights.light_red = red;
}

void PlaceBonusText(World& world, Object& hud) {
  Object& object = world.CreateObject(Race::kBonusText, &hud.transform());
  TopCentred(object, kBonusTextTop, kBonusText);
  auto& text = object.AddComponent<platform::Text>();
  text.settings.fontSize = kBonusFont;
  text.settings.fontStyle = platform::FontStyle::kBold;
  text.settings.alignment = platform::TextAnchor::kMiddleCenter;
  // Without wrapping a long text stays on one line, even if it is wider than its box.
  text.settings.wrap = false;
  text.settings.outlineWidth = 3;
  text.settings.outlineColor = {0.05f, 0.03f, 0, 0.85f};
  text.color = {1, 1, 1, 0};  // the race fades it in when there is something to show
  text.raycastTarget = false;
}

}  // namespace

// The board is made second, so it lies in front of the text wherever the two overlap.
void PlaceRaceHud(World& world, Object& hud) {
  PlaceBonusText(world, hud);
  PlaceBoard(world, hud);
}

}  // namespace talvyn::content
