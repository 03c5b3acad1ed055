#pragma once
// The mission menus: "factory" (the object "factory" with `factory`) and "drift_garage" (the object "Drift"
// with `Drift`), one implementation with two names. The menu shows the next mission on its start button,
// keeps the game in factory mode until its "exit", lets the camera orbit the scene's showcase, slides
// between its menu, options and console pages, and dispatches its buttons' command strings.

#include <string>
#include <string_view>

#include "core/helpers/menu_dispatcher.h"
#include "core/ui/page_switch.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class FactoryDatabase;
class UIPageHidden;

class MissionMenu : public platform::Component, public MenuDispatcher, public PageSwitchSource {
 public:
  enum class Page { Undefined = 0, Menu = 1, Options = 2, Info = 3, Console = 4 };
  static constexpr const char* kDatabaseTemplate = "Factory/FactoryDatabase";

  int mission = 0;  // the next mission to play; 15: all are done
  platform::Handle<FactoryDatabase> fDb;
  std::string lang = "EN";
  // Scene data.
  platform::Text* buttonMissionText = nullptr;
  platform::Object* btnStart = nullptr;
  platform::Object* trMenu = nullptr;
  platform::Object* trOptionsPnl = nullptr;
  platform::Object* trConsole = nullptr;
  UIPageHidden* PageHidden = nullptr;
  // The showcase, found by name when the menu starts.
  platform::Transform* cam = nullptr;
  platform::Transform* camPos = nullptr;
  platform::Transform* CamPivot = nullptr;
  platform::Transform* CarStartPos = nullptr;
  float dx = 0, dy = 0;  // orbit input
  float y = 0;           // m, the camera's height
  Page mode = Page::Undefined;
  Page newMode = Page::Undefined;
  ModeSwitch slide;  // modeout, modeoutdelta, switching_mode

  void Start() override;
  void Update() override;

  void ButonClick(std::string_view command) override;
  const ModeSwitch& modeSwitch() const override { return slide; }
  void FadeMode(Page page);
  void SwitchMode(Page page);
  void SetGUIConfig(bool menu, bool options, bool back, bool console);
  void SetCamPos();

 private:
  void FindShowcase();
  void CaptionStartButton();
  void ReadOrbitInput();
  void Orbit(float frame_time);
  void UpdateSlide(float frame_time);
  // The commands.
  void StartMission();
  void ShowOptions();
  void ShowConsole();
  void ShowMenu();
  void Exit();
  void OpenVk();
  void OpenVideos();
  void OpenTwitter();
  void OpenMakerSite();
  void NextTheme();
};

class factory : public MissionMenu {
 public:
  using FactoryMode = Page;
  static constexpr const char* kObjectName = "factory";
};

class Drift : public MissionMenu {
 public:
  using DriftMode = Page;
  static constexpr const char* kObjectName = "Drift";
};

}  // namespace talvyn
