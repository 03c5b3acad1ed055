// Every car of the cars table, driven as a player would: it settles and stands still, pulls away, goes up
// through its gears to a speed plausible for its kind, runs straight, brakes, reverses and turns right on
// positive steering without rolling over. Then careless drives with jumps, from seeded random sources.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "car_world.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace {

using namespace talvyn;
using car_test::CarWorld;
using content::CarKind;
using content::CarRow;

struct SpeedRange {
  float low, high;  // km/h
};

float RatedHorsepower(const CarRow& row) {
  float hp = 0;
  for (glm::vec2 p : row.engine.torque_curve) hp = std::max(hp, p.x * p.y / 7021.324f);
  return hp;
}

// The top speed a driver would expect of such a car: by its kind, and for ordinary cars by its power.
SpeedRange PlausibleTopSpeed(const CarRow& row) {
  if (row.kind == CarKind::kLorry) return {70, 130};
  if (row.kind == CarKind::kVan) return {100, 170};
  if (row.kind == CarKind::kOffRoader) return {120, 230};
  if (row.engine.electric) return {120, 200};
  const float hp = RatedHorsepower(row);
  if (hp < 70) return {110, 170};
  if (hp < 110) return {140, 215};
  if (hp < 200) return {160, 260};
  return {170, 330};
}

// Heading about the world's up axis, degrees; positive yaw turns right.
float Heading(glm::vec3 forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

float Wrap(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  return degrees;
}

std::vector<std::string> CarNames() {
  std::vector<std::string> names;
  for (const CarRow& row : content::CarRows()) names.push_back(row.name);
  return names;
}

class EveryCar : public testing::TestWithParam<std::string> {
 protected:
  const CarRow& Row() const { return *content::FindCarRow(GetParam()); }
};

// The driver of the automatic gearbox, as the HUD switches it on.
void UseAutomatic(CarWorld& t) { t.drivetrain->automatic = true; }

// The full-throttle run ends here, leaving room to brake before the ground's end.
constexpr float kEndOfRun = 2000;  // m

// Full accelerator from a standstill until the speed stops growing in the top gear.
struct Run {
  float top = 0;            // km/h
  float after_3s = 0;       // m/s
  float worst_heading = 0;  // degrees
  std::vector<int> gears;   // forward gears in the order they went in
};

Run PullAwayToTopSpeed(CarWorld& t) {
  Run run;
  Drivetrain& dt = *t.drivetrain;
  t.driver->throttle = 1;
  float speed_5s_ago = 0, since = 0;
  for (int step = 0; step < 50 * 120 && t.Position().z < kEndOfRun; ++step) {
    t.Simulate(CarWorld::kStep);
    if (step == 50 * 3) run.after_3s = t.ForwardSpeed();
    if (dt.gear >= dt.first && (run.gears.empty() || run.gears.back() != dt.gear)) run.gears.push_back(dt.gear);
    run.worst_heading = std::max(run.worst_heading, std::abs(Heading(t.Forward())));
    const float kmh = t.ForwardSpeed() * 3.6f;
    run.top = std::max(run.top, kmh);
    since += CarWorld::kStep;
    if (since >= 5) {
      if (dt.gear == dt.LastGearIndex() && kmh - speed_5s_ago < 1) break;
      speed_5s_ago = kmh;
      since = 0;
    }
  }
  t.driver->throttle = 0;
  return run;
}

TEST_P(EveryCar, DrivesAsItsKindWould) {
  const CarRow& row = Row();
  CarWorld t(row, {0, 0.02f, -3800});
  Drivetrain& dt = *t.drivetrain;

  // Settles on its wheels where its looks expect it, engine idling, and stands still.
  t.Simulate(3);
  EXPECT_TRUE(t.AllWheelsOnGround());
  EXPECT_NEAR(t.Position().y, 0, 0.06f) << "rests at its design height";
  EXPECT_GT(t.Up().y, 0.999f);
  EXPECT_GT(dt.rpm, 0.8f * row.engine.idle_rpm) << "idles";
  const glm::vec3 parked = t.Position();
  t.Simulate(2);
  EXPECT_LT(glm::length(t.Position() - parked), 0.01f) << "stands still";

  // Pulls away, goes up through every gear in turn, and reaches a speed of its kind, running straight.
  UseAutomatic(t);
  const glm::vec3 start = t.Position();
  const auto [top, after_3s, worst_heading, gears] = PullAwayToTopSpeed(t);
  EXPECT_GT(after_3s, row.lorry() ? 1.5f : 3.0f) << "m/s 3 s after pulling away";
  ASSERT_FALSE(gears.empty());
  EXPECT_EQ(gears.front(), dt.first);
  for (std::size_t i = 1; i < gears.size(); ++i) EXPECT_EQ(gears[i], gears[i - 1] + 1) << "one gear at a time";
  EXPECT_EQ(gears.back(), dt.LastGearIndex()) << "reaches its top gear";
  const SpeedRange plausible = PlausibleTopSpeed(row);
  EXPECT_GT(top, plausible.low) << "km/h at the top, for a " << content::CarKindName(row.kind);
  EXPECT_LT(top, plausible.high) << "km/h at the top, for a " << content::CarKindName(row.kind);
  // A pull that a driver would have to steer against turns the car by a degree or more.
  EXPECT_LT(worst_heading, 1.0f) << "degrees off the start's heading";
  (void)start;

  // Brakes to a stop, straight and level.
  const float braking_from = t.ForwardSpeed();
  const glm::vec3 brake_start = t.Position();
  t.driver->brake = 1;
  float stop_time = 0;
  float lowest_up = 1;
  EXPECT_TRUE(t.SimulateUntil(40, [&] {
    stop_time += CarWorld::kStep;
    lowest_up = std::min(lowest_up, t.Up().y);
    return t.ForwardSpeed() < 0.3f;
  })) << "stops";
  EXPECT_GT(braking_from / stop_time, row.lorry() ? 3.0f : 5.0f) << "m/s² of mean deceleration";
  EXPECT_LT(std::abs(t.Position().x - brake_start.x), 2.0f) << "brakes straight";
  EXPECT_GT(lowest_up, 0.95f);

  // Held at a standstill, the brake selects reverse and backs the car away.
  const float stopped_z = t.Position().z;
  t.Simulate(6);
  EXPECT_EQ(dt.gear, dt.firstReverse) << t.Describe();
  EXPECT_LT(t.Position().z, stopped_z - 3) << "reverses";
  t.driver->brake = 0;

  // The accelerator stops it, then pulls forward again; at 30 km/h, full right lock turns it right.
  t.driver->throttle = 1;
  EXPECT_TRUE(t.SimulateUntil(30, [&] { return t.ForwardSpeed() * 3.6f > 30; })) << "pulls away out of reverse";
  float turned = 0, heading = Heading(t.Forward());
  lowest_up = 1;
  t.driver->steer = 1;
  for (int step = 0; step < 50 * 5; ++step) {
    t.driver->throttle = std::clamp((30 - t.ForwardSpeed() * 3.6f) * 0.2f, 0.0f, 1.0f);
    t.Simulate(CarWorld::kStep);
    const float now = Heading(t.Forward());
    turned += Wrap(now - heading);
    heading = now;
    lowest_up = std::min(lowest_up, t.Up().y);
  }
  EXPECT_GT(turned, 90) << "degrees turned to the right in 5 s";
  EXPECT_GT(lowest_up, 0.8f) << "does not roll over";
  EXPECT_TRUE(t.Finite());
}

// Careless driving: pedals, steering, handbrake and gear requests at random, now and then a jump. Then the
// car is stopped, started again if it stalled, and must drive forward.
void RandomDrive(CarWorld& t, std::uint32_t seed, float seconds) {
  platform::Random random(seed);
  car_test::ScriptedDriver& d = *t.driver;
  Drivetrain& dt = *t.drivetrain;
  dt.automatic = seed % 2 == 0;
  float next_change = 0, next_jump = 4, time = 0;
  while (time < seconds) {
    if (time >= next_change) {
      d.throttle = random.Value() < 0.7f ? random.Value() : 0;
      d.brake = random.Value() < 0.25f ? random.Value() : 0;
      d.steer = random.Range(-1.0f, 1.0f);
      d.handbrake = random.Value() < 0.1f ? 1.0f : 0.0f;
      d.gear = random.Value() < 0.15f ? random.Range(0, dt.LastGearIndex() + 1) : -1;
      d.starter = random.Value() < 0.05f;
      next_change = time + random.Range(0.5f, 2.5f);
    }
    if (time >= next_jump && t.AllWheelsOnGround() && t.Up().y > 0.95f) {
      // The whole car leaves the ground at once, its fuel tank's body with it, as off the lip of a ramp.
      const glm::vec3 kick(0, random.Range(2.5f, 5.0f), 0);
      for (auto* body : t.car->GetComponentsInChildren<platform::Rigidbody>())
        body->SetVelocity(body->velocity() + kick);
      next_jump = time + random.Range(3.0f, 8.0f);
    }
    t.Simulate(CarWorld::kStep);
    time += CarWorld::kStep;
    if (getenv("TRACE") && static_cast<int>(time * 50) % 10 == 0)
      printf("%.1f steer %.2f hb %.0f brake %.2f %s\n", time, d.steer, d.handbrake, d.brake, t.Describe().c_str());
  }
}

TEST_P(EveryCar, RandomDrivesWithJumpsEndDrivable) {
  const CarRow& row = Row();
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    CarWorld t(row, {0, 0.02f, 0});
    t.Simulate(1);
    RandomDrive(t, seed * 7919 + static_cast<std::uint32_t>(row.name.size()), 40);
    EXPECT_TRUE(t.Finite());
    car_test::ScriptedDriver& d = *t.driver;
    Drivetrain& dt = *t.drivetrain;

    // Stopped, and started again if it stalled.
    d.throttle = d.steer = d.handbrake = 0;
    d.gear = -1;
    d.starter = false;
    // The brake down to walking pace, then the handbrake, which holds the car without selecting reverse.
    d.brake = 1;
    EXPECT_TRUE(t.SimulateUntil(30, [&] { return t.Speed() < 1; })) << "slows down: " << t.Describe();
    d.brake = 0;
    d.handbrake = 1;
    float still = 0;
    EXPECT_TRUE(t.SimulateUntil(20,
                                [&] {
                                  still = t.Speed() < 0.05f ? still + CarWorld::kStep : 0;
                                  return still >= 1;
                                }))
        << "stops: " << t.Describe();
    d.handbrake = 0;
    if (getenv("TRACE")) printf("stopped %s\n", t.Describe().c_str());
    if (dt.rpm < 0.5f * row.engine.idle_rpm) {
      d.starter = true;
      EXPECT_TRUE(t.SimulateUntil(5, [&] { return dt.rpm > 0.9f * row.engine.idle_rpm; })) << "starts again";
      d.starter = false;
    }
    ASSERT_GT(t.Up().y, 0.7f) << "on its wheels";

    // Drives forward.
    dt.automatic = true;
    const glm::vec3 from = t.Position();
    const glm::vec3 forward = t.Forward();
    d.throttle = 1;
    for (int i = 0; i < 300; ++i) {
      t.Simulate(0.02f);
      if (getenv("TRACE") && i % 10 == 0) printf("%d %s\n", i, t.Describe().c_str());
    }
    EXPECT_GT(glm::dot(t.Position() - from, forward), 5) << "drives forward: " << t.Describe();
    EXPECT_TRUE(t.Finite());
  }
}

INSTANTIATE_TEST_SUITE_P(Cars, EveryCar, testing::ValuesIn(CarNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
