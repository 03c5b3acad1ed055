#pragma once
// A factory mission's run, on the object made from "Factory/FactoryMission" and the mission number
// ("FactoryMission" in the level). It holds the checkpoints in order (each also a child named by its index),
// counts the penalty seconds of the cones hit, checks the goal every frame against the mission clock, and ends
// the mission won or lost: a win stores the next mission's number. Its checkpoints and cones are inside it.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/level/level_hooks.h"
#include "world/missions/stored_mission.h"

namespace platform {
class Transform;
}

namespace talvyn {

class FactoryDatabase;
class GameControl;
class MissionMeasure;

class FactoryMission : public platform::Component, public MissionRun {
 public:
  static constexpr const char* kObjectName = "FactoryMission";
  static constexpr const char* kTemplatePrefix = "Factory/FactoryMission";
  static constexpr int kMissionCount = kFactoryMissionCount;
  static constexpr float kConePenalty = 3;  // s per cone hit

  std::vector<platform::Transform*> nodes;  // scene data: the checkpoints in order
  int CurrentNode = 0;                      // the checkpoint to pass next; the count of nodes once all are
  float penalty_time = 0;                   // s
  platform::Handle<FactoryDatabase> database;
  int mission_Number = 0;
  platform::Handle<MissionMeasure> mm;
  bool completed = false;
  bool failed = false;
  platform::Handle<GameControl> gc;
  bool speed_reached = false;  // fmMaxSpeedOnWay

  void StartMission() override;
  void Update() override;

  void CompleteNode(platform::Transform& node);
  void SetActiveNode(int index, bool active);
  void HitPenaltyCone();
  void CompleteMission();
  void MissionFailed();
  void ExitToFactory();

  bool AllNodesPassed() const { return CurrentNode >= static_cast<int>(nodes.size()); }

 private:
  void CheckGoal();
};

// A checkpoint: passed the first time the player's car enters it.
class FactoryMissionNode : public platform::Component {
 public:
  bool completed = false;
  void OnTriggerEnter(platform::Collider& other) override;
};

// A penalty cone: the first knock by the player's car costs the mission three seconds.
class PenaltyCone : public platform::Component {
 public:
  bool collided = false;
  void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace talvyn
