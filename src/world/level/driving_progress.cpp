/*
 * Keeps running totals of distance and driving time in the settings store and turns them into
 * stage points. PayDrivingProgress adds to the keys that ReadProgress reads back, and StagePoints
 * works on that result alone. FadeToScene stands apart and changes the scene.
 */
#include "world/level/driving_progress.h"

#include <algorithm>

#include "core/ui/fader_ui.h"
#include "platform/math/rounding.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr int kPointsPerSecond = 15;
constexpr int kPointsPerVisit = 5000;    // the visit cap: 500 experience per point, times ten
constexpr int kCountedRoutePoints = 36;  // "P0" to "P35"

}  // namespace

// The smallest of three limits wins: a distance score of 2000, 100 s of driving (1500) and one
// visited point (5000) give 1500. With no point visited the last limit is 0.
int StagePoints(const StoredProgress& progress) {
  int stage = platform::RoundToInt(progress.distanceScore);
  stage = std::min(stage, platform::RoundToInt(kPointsPerSecond * progress.drivingTime));
  return std::min(stage, kPointsPerVisit * progress.visitedPoints);
}

StoredProgress ReadProgress(const platform::SettingsStore& store) {
  StoredProgress progress;
  progress.distanceScore = store.GetFloat("sa1", 0);
  progress.drivingTime = store.GetFloat("stime", 0);
  for (int point = 0; point < kCountedRoutePoints; ++point) {
    if (store.GetBool("P" + std::to_string(point), false)) ++progress.visitedPoints;
  }
  return progress;
}

// Counts the straight line from CarStartedAt, not the road driven. The start values stay as they
// are, so a second call for the same drive adds its distance again.
void PayDrivingProgress(platform::World& world, const GameControl& level, bool with_time) {
  if (!level.car) return;
  auto& store = world.settings();
  float metres = glm::distance(level.car->transform().position(), level.CarStartedAt);
  store.SetFloat("sa1", store.GetFloat("sa1", 0) + metres / kMetresPerScore);
  if (with_time) {
    float seconds = static_cast<float>(world.time().time) - level.CarStartedAtTime;
    store.SetFloat("stime", store.GetFloat("stime", 0) + seconds);
  }
}

void FadeToScene(platform::World& world, const std::string& scene) {
  if (auto* fader = world.Find<FaderUI>(FaderUI::kObjectName)) {
    fader->FadeOut(scene);
  } else {
    world.LoadScene(scene);
  }
}

}  // namespace talvyn
