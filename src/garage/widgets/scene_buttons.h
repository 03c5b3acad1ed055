#pragma once
// Small single-purpose buttons of the menu scenes: scene loaders of the older menu screens, an object hider
// and a panel scroller, plus a few types that only give scene data something to refer to. Each sits beside a
// Button, whose clicks it takes once it starts; its fields come from the scene.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

// Listens to the Button on its own object from its start on.
class SceneButton : public platform::Component {
 public:
  void Start() override;
  virtual void OnClick() = 0;
};

// Ends the game at once.
class BtnExit : public SceneButton {
 public:
  void OnClick() override;
};

// Loads one fixed scene at once, without the fader.
class SceneLoadButton : public SceneButton {
 public:
  void OnClick() override;

 protected:
  virtual std::string Scene() const = 0;
};

template <const char* kScene>
class FixedSceneButton : public SceneLoadButton {
 protected:
  std::string Scene() const override { return kScene; }
};

inline constexpr char kLeadersScene[] = "lb100kmh";
inline constexpr char kMapScene[] = "map";
inline constexpr char kCarSelectScene[] = "carselect";
inline constexpr char kPolygonScene[] = "polygon";
inline constexpr char kOldMenuScene[] = "menu";

class BtnLeaders : public FixedSceneButton<kLeadersScene> {};
class BtnLoadMap : public FixedSceneButton<kMapScene> {};
class BtnMenuCarSelect : public FixedSceneButton<kCarSelectScene> {};
class BtnPolygon : public FixedSceneButton<kPolygonScene> {};
class BackButton : public FixedSceneButton<kOldMenuScene> {};
class ButtonExitBeach : public FixedSceneButton<kCarSelectScene> {};

// Loads the scene the scene data names.
class BtnReloadScene : public SceneLoadButton {
 public:
  std::string sceneName;

 protected:
  std::string Scene() const override { return sceneName; }
};

// Fades to the garage through the scene's fader.
class BtnLoadGarage : public SceneButton {
 public:
  void OnClick() override;
};

// Stores the car of an older car list as "PlayerCar" and goes back to the older menu.
class SelectCarButton : public SceneButton {
 public:
  std::string setupCar;

  void OnClick() override;
};

// Hides `HideObject`, or the whole interface tree the button belongs to when none is set.
class ButtonHideObject : public SceneButton {
 public:
  platform::Handle<platform::Object> HideObject;

  void OnClick() override;
};

// Slides a panel sideways by `deltaX`, kept within minX..maxX.
class CarPanelScroll : public SceneButton {
 public:
  platform::Handle<platform::Object> CarPanel;
  float deltaX = 0;  // canvas units a click moves the panel
  float minX = 0, maxX = 0;

  void OnClick() override;
  // The panel's new local x: x + delta, raised to `min` and then lowered to `max`.
  static float Scrolled(float x, float delta, float min, float max);
};

// Types that the older scenes' data refers to; they do nothing.
class BotRacerSettings : public platform::Component {};
class BtnCarChange : public platform::Component {
 public:
  int go = 0;
};
class BtnsMenu : public platform::Component {
 public:
  void RaceBtnClick() {}
  void ExitBtnClick() {}
};
class BtnRefreshScore : public platform::Component {};
class BtnPaintShop : public platform::Component {
 public:
  platform::Handle<platform::Object> ShowMenu, BtnHide1, BtnHide2, BtnHide3, BtnHide4, color1, color2, color3;
  bool shop = false;
};

}  // namespace talvyn
