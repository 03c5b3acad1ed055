/*
 * Turns the stored driving progress into stage points and keeps the result until UpdateStage
 * changes the score.
 */
#include "world/level/kor_exp.h"

#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/level/driving_progress.h"

namespace talvyn {

namespace {

constexpr int kExpPerVisit = 500;

}  // namespace

void KorExp::Awake() {
  stage = 0;
  CalculateExp();
  calculated_exp = true;
}

int KorExp::GetExp() {
  if (!calculated_exp) CalculateExp();
  return stage;
}

void KorExp::UpdateStage(int delta) {
  auto& store = world().settings();
  store.SetFloat("sa1", store.GetFloat("sa1", 0) + static_cast<float>(delta));
  // `stage` keeps its old value until GetExp is called, which sees the cleared flag and
  // recalculates.
  calculated_exp = false;
}

void KorExp::CalculateExp() {
  StoredProgress progress = ReadProgress(world().settings());
  // Three visited points give 1500; `stage` is worked out separately.
  exp = kExpPerVisit * progress.visitedPoints;
  stage = StagePoints(progress);
}

bool KorExp::WasAt(const std::string& point) const { return world().settings().GetBool(point, false); }

}  // namespace talvyn
