// The dynamometer's run, one frame at a time: the stop test, one sample, and the camera.
#include <algorithm>

#include "garage/dyno/dynamometer.h"
#include "garage/parts/upgradable.h"
#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {

// s the rev limiter may sound before the run counts as over.
constexpr double kLimiterSeconds = 1.2;
// s the camera takes from the car to the screen.
constexpr float kCameraMoveSeconds = 3;
// Gear indices of the run: with reverse at 0 and neutral at 1, the third forward gear, and an electric car's
// first.
constexpr int kRunGear = 4;
constexpr int kElectricRunGear = 2;
constexpr int kNeutralGear = 1;

}  // namespace

void Dynamometer::Update() {
  if (!test_finish && dt && (!u || u->loaded)) {
    if (ShouldStop()) {
      FinishTest();
    } else {
      Measure();
    }
  }
  MoveCamera();
}

bool Dynamometer::ShouldStop() const {
  const platform::Time& clock = world().time();
  if (dt->rpm > dt->GetMaxRPM()) return true;
  if (clock.timeSinceLevelLoad > time_to_rev) return true;
  return dt->limiter_sound && clock.time - dt->limiter_sound_on_time > kLimiterSeconds;
}

void Dynamometer::FinishTest() {
  dt->throttle = 0;
  test_finish = true;
  dt->onDyno = false;
  dt->gear = kNeutralGear;
  dt->changingGear = true;
  test_finish_time = static_cast<float>(world().time().timeSinceLevelLoad);
  DrawGraph();
  StoreFigures();
}

void Dynamometer::Measure() {
  Drivetrain& engine = *dt;
  const int gear = engine.electric ? kElectricRunGear : kRunGear;
  // A gearbox with fewer ratios runs in its tallest.
  engine.gear = std::min(gear, static_cast<int>(engine.gearRatios.size()) - 1);
  engine.throttle = 1;
  engine.clutchPosition = 1;
  engine.clutch.SetClutchPosition(1);

  const float rpm = engine.rpm;
  const dyno::Sample sample = dyno::TakeSample(engine.CalcEngineTorque(1, rpm), engine.torque_modifier, rpm);
  nm_cur = sample.torque;
  ps_cur = sample.power;
  nm_min = std::min(nm_min, nm_cur);
  ps_min = std::min(ps_min, ps_cur);
  if (nm_cur > nm_max) {
    nm_max = nm_cur;
    nm_max_rpm = platform::RoundToInt(rpm);
  }
  if (ps_cur > ps_max) {
    ps_max = ps_cur;
    ps_max_rpm = platform::RoundToInt(rpm);
  }
  gr_max_rpm = dyno::ScaleRpm(engine.GetMaxRPM());
  // A sample off the table (a speed below zero, or far above the scale) is dropped.
  if (const std::optional<int> slot = dyno::SlotOf(rpm, gr_max_rpm)) {
    nm[static_cast<std::size_t>(*slot)] = nm_cur;
    ps[static_cast<std::size_t>(*slot)] = ps_cur;
  }
}

void Dynamometer::MoveCamera() {
  if (!cam || !cam1) return;
  const platform::Transform& from = *cam1;
  if (!test_finish || !cam2) {
    cam->SetPositionAndRotation(from.position(), from.rotation());
    return;
  }
  const platform::Transform& to = *cam2;
  const float since = static_cast<float>(world().time().timeSinceLevelLoad) - test_finish_time;
  const float t = std::clamp(since / kCameraMoveSeconds, 0.0f, 1.0f);
  cam->SetPositionAndRotation(from.position() + (to.position() - from.position()) * t,
                              platform::Nlerp(from.rotation(), to.rotation(), t));
}

}  // namespace talvyn
