#pragma once
// A small driving level for the level controller's tests: scenes built from a few named start points, car
// templates of a box body with a bumper (two colliders) carrying the player's controller and an engine, a
// road of straight nav points, exits and the fader. The car is moved by the test, not by its engine.

#include <functional>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"
#include "world/level/level_hooks.h"

namespace level_test {

// A straight road along +z: nav point i at z = i × kNavSpacing, each with its lanes side by side in x.
class TestRoad : public platform::Component, public talvyn::LevelRoad {
 public:
  static constexpr float kNavSpacing = 50;   // m
  static constexpr float kLaneWidth = 3.5f;  // m

  void Activate() override { activations.push_back(object().name()); }
  int NavCount() const override { return navs; }
  glm::vec3 NavPosition(int nav) const override { return {0, 0, nav * kNavSpacing}; }
  bool NavClosed(int nav) const override;
  int NavLanesCount(int) const override { return lanes; }
  glm::vec3 NavLanePoint(int nav, int lane) const override {
    return NavPosition(nav) + glm::vec3((lane + 0.5f - lanes / 2.0f) * kLaneWidth, 0, 0);
  }

  int navs = 10;
  int lanes = 2;
  std::vector<int> closed;
  // Names of the roads activated, in order, shared by every road of the scene.
  static std::vector<std::string> activations;
};

struct LevelScene {
  std::string name = "way1";
  std::vector<std::string> startPoints = {"StartPos"};  // each at x = 10 m × its place in the list
  bool road = false;
  bool secondRoad = false;
  bool fader = true;
  // Adds to the scene after the start points and roads, before the level controller.
  std::function<void(platform::World&)> extra;
};

class LevelWorld {
 public:
  static constexpr float kStep = 0.02f;  // s, one physics step a frame

  LevelWorld();

  // Adds the car template `name` (a box on the player's controller and an engine).
  void AddCar(const std::string& name);
  // Loads the scene and runs until its level controller has started.
  talvyn::GameControl& Play(const LevelScene& scene);
  void Frames(int count = 1);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  platform::World world;
  talvyn::GameScope scope{world};
};

}  // namespace level_test
