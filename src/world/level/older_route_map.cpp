/*
 * Draws the older route map and starts a level from it. Start reads the stored progress and lays
 * out the rectangles, Update draws them each frame, and FixedUpdate looks for the key or touch
 * that leaves the map. Both input paths end in Go, whose pressed flag stops further input and
 * brings up the loading notice. Marker positions are in map picture units with y from the top,
 * while touches and the drawing call count y from the bottom, so the conversions between them must
 * stay consistent.
 */
#include "world/level/older_route_map.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/immediate.h"
#include "platform/ui/ui_system.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn {

namespace {

constexpr int kLevels = 9;
constexpr float kMarkerReach = 40;                           // px, x plus y
constexpr float kHintDelay = 1;                              // s after the scene loads
constexpr glm::vec2 kYouAreSize{234, 71};                    // px
constexpr glm::vec2 kYouAreOffset{-5, -50};                  // px from the marker, y from the top
constexpr platform::Rect kTapFromBottom{160, 100, 460, 34};  // px: x, distance of its top from the bottom, size

std::string LevelScene(int level) { return "highway" + std::to_string(level); }

}  // namespace

// On a screen of 2074 by 1154 the picture is scaled by 2, so a marker at (100, 50) lies at (200,
// 1054) from the bottom left. A touch 25 px off in x and 10 px in y hits; 25 and 20 miss.
bool HitsLevelMarker(glm::vec2 touch, glm::vec2 marker, glm::vec2 screen) {
  float dx = std::abs(touch.x - marker.x * screen.x / kOlderMapPicture.x);
  float dy = std::abs(touch.y - (screen.y - marker.y * screen.y / kOlderMapPicture.y));
  return dx + dy < kMarkerReach;
}

glm::vec2 Map::Screen() const { return platform::UiSystem::Of(world()).screenSize(); }

glm::vec2 Map::MarkerAt(int level) const {
  platform::Object* marker = world().Find("Level" + std::to_string(level));
  // A missing marker counts as the picture's top left corner.
  if (!marker) return glm::vec2(0);
  glm::vec3 at = marker->transform().position();
  return {at.x, at.y};
}

void Map::Start() {
  const auto& store = world().settings();
  gameCompleted = store.GetInt("GameCompleted", 0) == 1;
  lang = world().plainSettings().GetString("Lang", "EN");
  lev = store.GetInt("Level", 1);
  platform::log::Info("route map level {}", lev);
  glm::vec2 screen = Screen();
  // Turns the distance from the bottom into y from the top: on a screen 720 px high, 100 becomes
  // 620.
  tap_rect = {kTapFromBottom.x, screen.y - kTapFromBottom.y, kTapFromBottom.width, kTapFromBottom.height};
  PlaceYouAre(lev);
}

// Uses the same scaling as HitsLevelMarker but keeps y from the top: at scale 2, a marker at (100,
// 50) puts the notice's corner at (195, 50).
void Map::PlaceYouAre(int level) {
  glm::vec2 screen = Screen();
  glm::vec2 marker = MarkerAt(level);
  youare_rect = {marker.x * screen.x / kOlderMapPicture.x + kYouAreOffset.x,
                 marker.y * screen.y / kOlderMapPicture.y + kYouAreOffset.y, kYouAreSize.x, kYouAreSize.y};
}

// Null for any other language, in which case the callers draw nothing.
const std::string* Map::InLanguage(const Textures& textures) const {
  if (lang == "EN") return &textures.english;
  if (lang == "RU") return &textures.russian;
  return nullptr;
}

void Map::Draw(const Textures& textures, platform::Rect from_top) {
  const std::string* texture = InLanguage(textures);
  if (!texture) return;
  platform::Rect area = from_top;
  // Flips the rectangle to its bottom edge: y 620 and height 34 on a 720 px screen give 66.
  area.y = Screen().y - from_top.y - from_top.height;
  platform::UiSystem::Of(world()).immediate().Picture(area, *texture);
}

// The loading notice keeps its picture's own size, in the middle of the screen.
void Map::DrawLoading() {
  const std::string* texture = InLanguage(loading);
  auto& resources = world().resources();
  if (!texture || !resources.HasAsset<platform::Texture>(*texture)) return;
  std::shared_ptr<platform::Texture> picture = resources.Load<platform::Texture>(*texture);
  if (!picture) return;
  glm::vec2 size(picture->width(), picture->height());
  // A centred picture has equal margins above and below, so no flip of y is needed here.
  glm::vec2 corner = (Screen() - size) / 2.0f;
  platform::UiSystem::Of(world()).immediate().Picture({corner.x, corner.y, size.x, size.y}, *texture);
}

void Map::Update() {
  Draw(youare, youare_rect);
  if (world().time().timeSinceLevelLoad > kHintDelay && !gameCompleted) Draw(tap, tap_rect);
  if (pressed) DrawLoading();
}

void Map::FixedUpdate() {
  // Once a level has been chosen, further input must not start a second load.
  if (pressed) return;
  if (BuildInputProfile() == InputProfile::kDesktop) {
    CheckDesktop();
  } else {
    CheckTouches();
  }
}

void Map::Go(int level) {
  pressed = true;
  world().LoadScene(LevelScene(level));
}

void Map::CheckDesktop() {
  if (world().input().GetKeyUp("Space")) Go(world().settings().GetInt("Level", 1));
}

void Map::CheckTouches() {
  bool hint_shown = world().time().timeSinceLevelLoad > kHintDelay;
  for (const platform::Touch& touch : world().input().touches()) {
    if (!gameCompleted) {
      // Before the game is completed a touch anywhere starts the stored level, but only once the
      // hint's delay has passed.
      if (touch.position.x > 0 && hint_shown) return Go(lev);
      continue;
    }
    // Markers are tried in ascending order, so where two lie within reach the lower level wins.
    for (int level = 1; level <= kLevels; ++level) {
      if (!HitsLevelMarker(touch.position, MarkerAt(level), Screen())) continue;
      // Moves the notice to the chosen level, so it is drawn there while the scene loads, and
      // stores the level for the next Start to read.
      PlaceYouAre(level);
      world().settings().SetInt("Level", level);
      return Go(level);
    }
  }
}

}  // namespace talvyn
