/*
 * Leaves a level by trigger or button, storing what was earned before the next scene is requested.
 * Exits record the route point and pay distance and time, scene triggers pay distance at most, and
 * the button pays nothing.
 */
#include "world/level/level_exits.h"

#include "core/helpers/player_point.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/level/driving_progress.h"
#include "world/level/game_control.h"
#include "world/level/level_sky.h"

namespace talvyn {

namespace {

constexpr const char* kRouteMap = "map";

// Reaching either opens the fifth route.
bool OpensFifthRoute(const std::string& point) { return point == "P21" || point == "P23"; }

}  // namespace

void KorTeleporter::Awake() { FactoryMode = world().settings().GetBool("FactoryMode", false); }

void KorTeleporter::OnTriggerEnter(platform::Collider&) { Trigger(); }

void KorTeleporter::Trigger() {
  if (FactoryMode || taken_) return;
  // Set before any payment, so a second collider of the same car cannot add the distance again.
  taken_ = true;
  auto& store = world().settings();
  if (OpensFifthRoute(GotoPoint)) store.SetBool("M5Opened", true);
  if (auto day_time = SceneDayTime(world())) world().plainSettings().SetFloat("DayTime", *day_time);
  StorePlayerPoint(store, GotoPoint);
  store.SetBool(GotoPoint, true);
  // An online level, or a scene without the controller, still records the point but adds no
  // progress.
  if (auto* level = world().Find<GameControl>(GameControl::kObjectName); level && !level->online) {
    PayDrivingProgress(world(), *level, true);
  }
  FadeToScene(world(), kRouteMap);
}

void SceneOnTrigger::OnTriggerEnter(platform::Collider&) {
  if (fired_) return;
  fired_ = true;
  if (auto* level = world().Find<GameControl>(GameControl::kObjectName); addScore && level) {
    PayDrivingProgress(world(), *level, false);
  }
  if (fadeOut) {
    FadeToScene(world(), scene);
  } else {
    world().LoadScene(scene);
  }
}

void ExitLevelButton::OnClick() {
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  // Without a level controller the button leads to the garage.
  FadeToScene(world(), level && level->FactoryMode ? "factory" : "garage");
}

}  // namespace talvyn
