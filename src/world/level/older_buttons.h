#pragma once
// Buttons of the older in-level screens, kept beside the touch HUD: camera view, lights, steering, pause
// and restart. Each operation is bound to a button event of the scene.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;

class CamSwitchButton : public platform::Component {
 public:
  platform::Handle<platform::Transform> pcar;
  platform::Handle<AxisCarController> ac;

  // The first click binds the level's car; later ones move its camera to the next view.
  void OnClick();
  void SetPcar();
};

class LightsButton : public platform::Component {
 public:
  platform::Handle<platform::Transform> pcar;
  bool useHands = false;
  platform::Handle<platform::Component> ha;  // the hands on the wheel, with the hands option on

  void Start() override;
  void OnClick();
};

class SteerButton : public platform::Component {
 public:
  int direction = 1;  // -1 left, anything else right
  platform::Handle<AxisCarController> ac;
  bool loaded = false;  // the scene bound `ac`; presses are ignored until then

  void OnPress(bool pressed);
};

class PauseButton : public platform::Component {
 public:
  platform::Object* MenuPanel = nullptr;

  void OnClick();
};

class RefreshButton : public platform::Component {
 public:
  // Fades out and loads the scene now playing again.
  void OnClick();
};

}  // namespace talvyn
