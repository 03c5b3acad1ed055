/*
 * Buttons of the route map. JumpSprite::Start decides whether a segment is offered and marks the
 * player's place, and its click stores the far end as the new route point before fading to the
 * scene. ContinueBtn fades to the scene of the stored point and changes no progress.
 */
#include "world/level/route_map.h"

#include "core/helpers/player_point.h"
#include "core/helpers/t4c.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "world/level/driving_progress.h"

namespace talvyn {

namespace {

constexpr const char* kLoadingLabel = "lbLoading";
constexpr platform::Color kHereColor{1, 0, 0, 1};

// The loading notice shows while the next scene fades in.
void ShowLoading(platform::World& world) {
  if (auto* label = world.Find<platform::Text>(kLoadingLabel)) label->color = platform::Color{0, 0, 0, 1};
}

}  // namespace

void JumpSprite::Start() {
  const auto& store = world().settings();
  playerPoint = StoredRoutePoint(store);
  bool offered =
      store.GetBool(PlayerPoint1, false) || store.GetBool(PlayerPoint2, false) || PlayerPoint1 == kFirstRoutePoint;
  object().SetActive(offered);
  // A point shared by two segments is an end of both, so both get the marker colour.
  if (playerPoint != PlayerPoint1 && playerPoint != PlayerPoint2) return;
  // The marker is the first child, so a button without children has nothing to colour.
  if (transform().childCount() == 0) return;
  if (auto* marker = transform().children()[0]->object().GetComponent<platform::Image>()) marker->color = kHereColor;
}

void JumpSprite::OnClick() {
  ShowLoading(world());
  auto& store = world().settings();
  StorePlayerPoint(store, PlayerPoint2);
  // Marks the far end as reached, so a segment that begins there is offered the next time the map
  // starts.
  store.SetBool(PlayerPoint2, true);
  FadeToScene(world(), T4C::WayFromPoint(PlayerPoint2));
}

void ContinueBtn::OnClick() {
  ShowLoading(world());
  FadeToScene(world(), T4C::WayFromPoint(StoredRoutePoint(world().settings())));
}

std::string LevelPoints::LevelNameFromPoint(const std::string& point) {
  return point == "Pt1" || point == "Pt2" ? "way1" : "Pt1";
}

}  // namespace talvyn
