#pragma once
// A factory mission's clock and its labels, on the object made from "Factory/MissionMeasure" under "Canvas"
// ("MissionMeasure"). The clock waits for the car's first forward motion in a forward gear, then runs on the
// level clock with the mission's penalty seconds added, and the labels show the time and the speed.

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Text;
}  // namespace platform

namespace talvyn {

class Drivetrain;
class FactoryDatabase;
class FactoryMission;

class MissionMeasure : public platform::Component {
 public:
  static constexpr const char* kObjectName = "MissionMeasure";
  static constexpr const char* kTemplate = "Factory/MissionMeasure";

  bool inited = false;
  platform::Handle<platform::Object> car;
  platform::Handle<Drivetrain> dt;
  platform::Handle<FactoryMission> fm;
  platform::Handle<FactoryDatabase> fd;
  // Scene data: the speed and time labels, hidden until the start, and the notice shown until then.
  platform::Text* laSpeed = nullptr;
  platform::Text* laTime = nullptr;
  platform::Text* laWait = nullptr;
  bool started = false;
  float start_time = 0;       // s, level clock
  float result_maxtime = 0;   // s: since the start, penalties included
  float result_maxspeed = 0;  // km/h: the car's speed now
  std::string lang = "EN";
  std::function<void()> mission_start_action;  // run once, as the clock starts

  void Init(platform::Object& car, FactoryMission& mission, FactoryDatabase& database);
  // The speed label turns green: the mission's speed has been reached.
  void ReachSpeed();

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void StartClock();
};

}  // namespace talvyn
