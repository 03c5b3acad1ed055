#pragma once
// Small props of particular scenes: a stand-alone car spawn, triggers that open or hand the player a car, and
// things that turn for show.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "core/helpers/player_point.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Collider;
class Object;
}  // namespace platform

namespace talvyn {

class Wheel;

// Puts the stored car at "StartPos" in a scene without a level controller (a ferry's deck).
class Parom : public platform::Component {
 public:
  static constexpr const char* kStartName = kDefaultStart;
  static constexpr const char* kDefaultCar = "Uaz";

  void Awake() override;

  std::string CarName;
  platform::Handle<platform::Object> car;  // a car the scene holds already, replaced
  std::vector<platform::Handle<Wheel>> wheels;
};

// Opens the M5 in the garage and takes the player there with it chosen.
class BmwSelectAndOpen : public platform::Component {
 public:
  static constexpr int kM5Index = 9;  // the garage's selected car

  void OnTriggerEnter(platform::Collider& other) override;
};

// Hands the player the Brabus and starts the scene again.
class BrabusGetter : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

class BrabusGetScript : public BrabusGetter {};

// Turns about the world's vertical axis through its own position.
class BonusRotator : public platform::Component {
 public:
  static constexpr float kRate = 5;  // rad/s

  void Update() override;
};

// Turns slowly about its own axes (a sphere of sky).
class SpaceSphere : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  glm::vec3 rotator{0};  // degrees per second about x, y and z
};

}  // namespace talvyn
