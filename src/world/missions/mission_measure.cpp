/*
 * Times the mission and shows its results. Init hands over the car and the mission; until then
 * FixedUpdate does nothing. FixedUpdate starts the clock and works out time and speed, which the
 * mission's goal check reads, while Update only writes them to the labels.
 */
#include "world/missions/mission_measure.h"

#include <cmath>

#include "platform/math/number_format.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/missions/factory_database.h"
#include "world/missions/factory_mission.h"

namespace talvyn {

namespace {

constexpr int kFirstForwardGear = 2;  // gear indices: 0 reverse, 1 neutral
constexpr float kKmhPerMs = 3.6f;
constexpr platform::Color kReachedColour{0, 1, 0, 1};

void SetShown(platform::Text* label, bool shown) {
  if (label) label->object().SetActive(shown);
}

}  // namespace

void MissionMeasure::Awake() { lang = world().plainSettings().GetString("Lang", "EN"); }

void MissionMeasure::Init(platform::Object& mission_car, FactoryMission& mission, FactoryDatabase& database) {
  car = &mission_car;
  // Null for a car without a drivetrain, and then the clock never starts.
  dt = mission_car.GetComponent<Drivetrain>();
  fm = &mission;
  fd = &database;
  inited = true;
}

void MissionMeasure::FixedUpdate() {
  if (!inited || !dt || !car) return;
  if (!started && dt->gear >= kFirstForwardGear) {
    auto* body = car->GetComponent<platform::Rigidbody>();
    if (body && body->velocity().z != 0) StartClock();
  }
  if (!started) return;
  const float penalty = fm ? fm->penalty_time : 0;
  // Worked out afresh from the level clock at each step: started at 4 s, now 64 s, with 6 s of
  // penalties, gives 66.
  result_maxtime = static_cast<float>(world().time().timeSinceLevelLoad) - start_time + penalty;
  // The sign is dropped, so -10 m/s reads as 36 km/h.
  result_maxspeed = std::abs(dt->velo) * kKmhPerMs;
}

void MissionMeasure::StartClock() {
  started = true;
  start_time = static_cast<float>(world().time().timeSinceLevelLoad);
  SetShown(laSpeed, true);
  SetShown(laTime, true);
  SetShown(laWait, false);
  if (mission_start_action) mission_start_action();
}

void MissionMeasure::Update() {
  const bool english = lang == "EN";
  // Any other language leaves the labels' text as it is.
  if (!english && lang != "RU") return;
  if (laTime) {
    laTime->SetText((english ? "Time: " : "Время:") +
                    platform::FormatNumber(result_maxtime, english ? ".00 s" : ".00 с"));
  }
  if (laSpeed) {
    laSpeed->SetText((english ? "Speed:" : "Скорость:") +
                     platform::FormatNumber(result_maxspeed, english ? "0. km/h" : "0. км/ч"));
  }
}

void MissionMeasure::ReachSpeed() {
  // Nothing here sets the colour back, so the label stays green when the car slows, and repeated
  // calls change nothing.
  if (laSpeed) laSpeed->color = kReachedColour;
}

}  // namespace talvyn
