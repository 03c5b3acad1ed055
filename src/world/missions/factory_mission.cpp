/*
 * Runs one mission from its start to a win or a loss. StartMission has to come first, since Update
 * does nothing until the clock and the database are found. Checkpoints and cones report to the
 * mission at the root of their hierarchy: a checkpoint moves CurrentNode on, and a cone adds to
 * the penalty that the clock counts into its time. Each frame CheckGoal judges the clock's
 * results, and `completed` or `failed` then stops further checks.
 */
#include "world/missions/factory_mission.h"

#include <charconv>

#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "world/level/driving_progress.h"
#include "world/level/game_control.h"
#include "world/missions/factory_database.h"
#include "world/missions/mission_goal.h"
#include "world/missions/mission_measure.h"
#include "world/sky/weather.h"

namespace talvyn {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kCanvas = "Canvas";
constexpr const char* kMenuScene = "factory";
constexpr int kLastMission = FactoryMission::kMissionCount - 1;

// A checkpoint's place in the chain, from its object's name; -1 for a name that is no number.
int NodeIndex(const platform::Object& node) {
  const std::string& name = node.name();
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name has to be a number: "3" gives 3, while "3a" and an empty name give -1, which
  // never matches CurrentNode because that starts at 0 and only grows.
  return error == std::errc() && end == name.data() + name.size() ? index : -1;
}

FactoryMission* MissionAbove(platform::Component& part) {
  return part.transform().root().object().GetComponent<FactoryMission>();
}

}  // namespace

// --- Start ---

void FactoryMission::StartMission() {
  platform::log::Info("FactoryMission.Start");
  mission_Number = StoredFactoryMission(world().settings());
  database = world().Find<FactoryDatabase>(FactoryDatabase::kObjectName);
  gc = world().Find<GameControl>(GameControl::kObjectName);
  platform::Object* canvas = world().Find(kCanvas);
  platform::Object* clock = world().Instantiate(MissionMeasure::kTemplate, canvas ? &canvas->transform() : nullptr);
  if (clock) {
    clock->SetName(MissionMeasure::kObjectName);
    mm = clock->GetComponent<MissionMeasure>();
  }
  // The clock cannot start without Init, so if the car or the database is absent the time stays at
  // zero.
  if (mm && gc && gc->car && database) mm->Init(*gc->car, *this, *database);
  SetActiveNode(0, true);
  CurrentNode = 0;
  if (auto* weather = GetComponent<KorWeather>(); weather && mm) {
    // The clock keeps this action until the car moves off, so it holds a handle and tests it then,
    // in case the weather has gone in the meantime.
    platform::Handle<KorWeather> rain = *weather;
    mm->mission_start_action = [rain] {
      if (rain) rain->Activate();
    };
  }
}

// --- Goal ---

void FactoryMission::Update() {
  if (completed || failed || !mm || !database) return;
  CheckGoal();
}

void FactoryMission::CheckGoal() {
  const FactoryMissionDescription* record = database->Mission(mission_Number);
  if (!record) return;
  const MissionProgress progress{.time = mm->result_maxtime,
                                 .speed = mm->result_maxspeed,
                                 .all_passed = AllNodesPassed(),
                                 .speed_reached = speed_reached};
  if (record->target.missionTarget == MissionTarget::fmTarget::fmTime && progress.all_passed) {
    platform::log::Debug("hey, need time:{}", record->target.valueTime);
    platform::log::Debug("hey, your time:{}", progress.time);
  }
  // The namespace is needed: inside the class a bare CheckGoal would find the member function, not
  // the rule.
  const GoalCheck check = talvyn::CheckGoal(record->target, progress);
  if (check.reaches_speed) {
    // Kept for the later frames, so the car may slow down again before the last checkpoint.
    speed_reached = true;
    mm->ReachSpeed();
  }
  if (check.outcome == MissionOutcome::kWon) CompleteMission();
  if (check.outcome == MissionOutcome::kLost) MissionFailed();
}

void FactoryMission::CompleteMission() {
  completed = true;
  // `won` keeps the number just finished while mission_Number moves on: winning mission 4 stores
  // 5.
  const int won = mission_Number++;
  auto& store = world().settings();
  if (won == kLastMission) store.SetBool("WtccOpened", true);
  StoreFactoryMission(store, mission_Number);
  store.Save();
  if (gc) gc->ShowCompleteFactoryMission();
}

void FactoryMission::MissionFailed() {
  if (completed) return;
  failed = true;
  if (gc) gc->ShowMissionFailed();
}

void FactoryMission::ExitToFactory() { FadeToScene(world(), kMenuScene); }

// --- Checkpoints and cones ---

void FactoryMission::CompleteNode(platform::Transform& node) {
  // Only the next checkpoint in the chain counts, so CurrentNode moves one step at a time.
  if (NodeIndex(node.object()) != CurrentNode) return;
  platform::log::Debug("CompleteNode");
  SetActiveNode(CurrentNode, false);
  ++CurrentNode;
  // With three checkpoints, passing "2" makes CurrentNode 3, which equals the count, so there is
  // no further one to show.
  if (!AllNodesPassed()) SetActiveNode(CurrentNode, true);
  if (database) database->PlaySound(FactoryDatabase::kCompleteSound);
}

void FactoryMission::SetActiveNode(int index, bool active) {
  // Goes by the child's name, not by `nodes`, so names and list must agree; an index without a
  // child is ignored.
  if (platform::Transform* child = transform().Find(std::to_string(index))) child->object().SetActive(active);
}

void FactoryMission::HitPenaltyCone() {
  if (database) database->PlaySound(FactoryDatabase::kPenaltySound);
  // The clock adds this in at its next physics step: two cones make the time 6 s longer.
  penalty_time += kConePenalty;
}

void FactoryMissionNode::OnTriggerEnter(platform::Collider& other) {
  if (completed || !other.object().CompareTag(kPlayerTag)) return;
  completed = true;
  if (FactoryMission* mission = MissionAbove(*this)) mission->CompleteNode(transform());
}

void PenaltyCone::OnCollisionEnter(const platform::Collision& collision) {
  if (collided || collision.contacts.empty()) return;
  const platform::Collider* other = collision.contacts.front().otherCollider;
  if (!other || !other->object().CompareTag(kPlayerTag)) return;
  // Set only for the player's car, so a knock from anything else does not use the cone up.
  collided = true;
  if (FactoryMission* mission = MissionAbove(*this)) mission->HitPenaltyCone();
}

}  // namespace talvyn
