#pragma once
// A small driving level for the HUD's tests: flat ground, a box car with the saloon's engine, the player's
// controller and a steering wheel, the car camera, a level controller that counts what the HUD asks of it,
// and a HUD canvas with one element of every kind, driven by real pointer events.

#include <map>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"
#include "platform/ui/events/pointer_driver.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"
#include "world/hud/hud_links.h"

namespace hud_test {

using talvyn::ceType;

// The level controller's part that the HUD sees.
class TestLevel : public platform::Component, public talvyn::HudLevel {
 public:
  platform::Object* PlayerCar() override { return car; }
  bool InFactoryMode() const override { return factory; }
  void RestorePlayer() override { ++restored; }
  void SetEvacuateButton(talvyn::ControlEventHandler& element) override { evacuateBtn = &element; }

  platform::Object* car = nullptr;
  bool factory = false;
  int restored = 0;
  talvyn::ControlEventHandler* evacuateBtn = nullptr;
};

struct HudSetUp {
  // The schemes, each a list of kinds; every element sits where the fixture's layout puts that kind.
  std::vector<std::vector<ceType>> schemes;
  int storedScheme = -1;  // written as "ActiveSchemeIndex" before the HUD activates; -1: none
  bool electric = false;
};

class HudWorld {
 public:
  static constexpr float kStep = 0.02f;  // s, one physics step a frame

  explicit HudWorld(HudSetUp setUp);

  // Activates the HUD and binds it to the car, as the level does when it has spawned the car.
  void Bind();
  void Frames(int count = 1);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

  platform::Object& Element(ceType kind) { return elements.at(kind)->object(); }
  talvyn::ControlEventHandler& Handler(ceType kind) { return *elements.at(kind); }
  // Puts a finger down on the element's centre (false when it cannot be reached) and runs a frame.
  bool Press(ceType kind, int finger = 0);
  void Move(int finger, glm::vec2 pixels);
  void Release(int finger = 0);
  bool Tap(ceType kind, int finger = 0);
  glm::vec2 ScreenPoint(ceType kind, glm::vec2 fraction);  // a point on the element's picture
  float ForwardSpeed() const;                              // m/s

  platform::World world;
  talvyn::GameScope scope{world};
  platform::PointerDriver pointer{world};
  TestLevel* level = nullptr;
  talvyn::Control* hud = nullptr;
  std::map<ceType, talvyn::ControlEventHandler*> elements;
  platform::Object* car = nullptr;
  talvyn::AxisCarController* ax = nullptr;
  talvyn::Drivetrain* dt = nullptr;
};

}  // namespace hud_test
