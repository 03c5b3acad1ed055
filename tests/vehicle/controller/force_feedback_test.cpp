// The force-feedback bridge against a wheel that records what it is told: it starts the wheel without its
// centring spring, pushes it with the clamped aligning moment, lets it go when the car goes, and without a
// wheel does nothing at all.

#include "vehicle/controller/force_feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/test_car.h"
#include "platform/input/input.h"
#include "platform/input/steering_force.h"
#include "platform/log/log.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

class RecordingWheel : public platform::SteeringForceDevice {
 public:
  bool GetForegroundWindow() override { return Stage("window", true); }
  bool InitDirectInput() override { return Stage("input", true); }
  bool Aquire() override { return Stage("acquire", acquirable); }
  bool StartEffect() override { return Stage("effect", true); }
  void SetAutoCenter(bool on) override { calls.push_back(on ? "centre on" : "centre off"); }
  void SetDeviceForcesXY(int x, int y) override {
    calls.push_back("force " + std::to_string(x) + " " + std::to_string(y));
  }
  void StopEffect() override { calls.push_back("stop"); }
  void FreeDirectInput() override { calls.push_back("free"); }

  bool acquirable = true;
  std::vector<std::string> calls;

 private:
  bool Stage(const char* name, bool passes) {
    calls.emplace_back(name);
    return passes;
  }
};

class Warnings : public platform::log::Sink {
 public:
  void Receive(platform::log::Level level, std::string_view line) override {
    if (level == platform::log::Level::kWarning && line.find("Force feedback") != std::string_view::npos) {
      lines.emplace_back(line);
    }
  }
  platform::log::ScopedSink scope{*this};
  std::vector<std::string> lines;
};

// The box car with the bridge on its root and its body frozen, so that the test sets the aligning moment.
// The wheel outlives the car.
struct WheeledCar {
  explicit WheeledCar(RecordingWheel* wheel) {
    car.world.input().SetSteeringForceDevice(wheel);
    bridge = &car.car->AddComponent<ForceFeedback>();
    car.dynamics->SetEnabled(false);
  }
  void Frame(float aligningMoment) {
    car.dynamics->forceFeedback = aligningMoment;
    car.world.RunFrame(0.02f);
  }
  TestCar car;
  ForceFeedback* bridge = nullptr;
};

TEST(ForceFeedback, StartsTheWheelAndPushesItWithTheClampedMoment) {
  RecordingWheel wheel;
  {
    WheeledCar c(&wheel);
    c.Frame(7.9f);  // 1000 × whole part of 3.95
    c.Frame(-30);   // clamped to 20 N·m: 1000 × 10 the other way
    c.bridge->invertForceFeedback = true;
    c.Frame(4);
    EXPECT_TRUE(c.bridge->forceFeedbackEnabled);
    EXPECT_EQ(c.bridge->force, -2000);
    wheel.calls.push_back("car goes");
  }
  const std::vector<std::string> expected{"window",       "input",          "acquire",       "effect",   "centre off",
                                          "force 3000 0", "force -10000 0", "force -2000 0", "car goes", "stop",
                                          "free"};
  EXPECT_EQ(wheel.calls, expected);
}

TEST(ForceFeedback, ASecondStartLeavesTheRunningWheelAlone) {
  RecordingWheel wheel;
  Warnings warnings;
  WheeledCar c(&wheel);
  c.Frame(0);
  c.bridge->InitialiseDevice();
  EXPECT_EQ(std::count(wheel.calls.begin(), wheel.calls.end(), "effect"), 1);
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("attempted to initialise but was aleady running"), std::string::npos);
}

TEST(ForceFeedback, AWheelThatWouldNotStartIsNeverPushedAndNotFreed) {
  RecordingWheel wheel;
  wheel.acquirable = false;  // held by another program
  Warnings warnings;
  {
    WheeledCar c(&wheel);
    c.Frame(10);
    EXPECT_FALSE(c.bridge->forceFeedbackEnabled);
  }
  EXPECT_EQ(wheel.calls, (std::vector<std::string>{"window", "input", "acquire"})) << "no further than it got";
  ASSERT_EQ(warnings.lines.size(), 1u);
  EXPECT_NE(warnings.lines[0].find("attempted to shutdown but wasn't running"), std::string::npos);
}

TEST(ForceFeedback, WithoutAWheelItDoesNothing) {
  Warnings warnings;
  {
    WheeledCar c(nullptr);
    c.Frame(10);
    EXPECT_FALSE(c.bridge->forceFeedbackEnabled);
    EXPECT_EQ(c.bridge->force, 0);
  }
  EXPECT_TRUE(warnings.lines.empty());
}

}  // namespace
}  // namespace talvyn
