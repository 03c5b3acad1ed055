#pragma once
// The ways out of a highway scene: the exit triggers at its ends, which store the route point reached and
// the driving progress and fade to the route map; the scene triggers, which load a scene and may add the
// distance driven; and the stand-alone exit button, which adds nothing. An exit or a scene trigger pays and
// fires once: every collider of the car that enters it during the fade is ignored.

#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class KorTeleporter : public platform::Component {
 public:
  std::string GotoPoint;     // the route point this exit leads to
  bool FactoryMode = false;  // read from the store when the exit wakes: a mission has no exits

  void Awake() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void Trigger();

 private:
  bool taken_ = false;
};

class SceneOnTrigger : public platform::Component {
 public:
  std::string scene;
  bool addScore = false;  // add the distance driven to the score
  bool fadeOut = false;   // load through the fader

  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool fired_ = false;
};

class ExitLevelButton : public platform::Component {
 public:
  // Back to the factory from a mission, else to the garage.
  void OnClick();
};

}  // namespace talvyn
