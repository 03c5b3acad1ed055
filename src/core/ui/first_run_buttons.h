#pragma once
// The buttons of the first-run set-up page: steering and time of day are stored, and the follow-up panel of
// the player's language takes the place of the time panel; the mode button switches to the options panel.

#include "platform/scene/component.h"

namespace talvyn {

// The panels that follow a first-run choice: the one of the language shows, the time panel goes.
struct FirstRunPanels {
  platform::Object* EnPanel = nullptr;
  platform::Object* RuPanel = nullptr;
  platform::Object* TimePanel = nullptr;

  void ShowFollowUp(platform::World& world) const;
};

class BtnControl : public platform::Component, public FirstRunPanels {
 public:
  bool useGyro = false;

  void Start() override;
  void OnClick();
};

class BtnTime : public platform::Component, public FirstRunPanels {
 public:
  float time = 12;  // h

  void OnClick();
};

class BtnTimeSelMode : public platform::Component {
 public:
  bool showOptions = false;
  platform::Object* EnPanel = nullptr;
  platform::Object* RuPanel = nullptr;
  platform::Object* OptionsPanel = nullptr;

  void OnClick();
};

}  // namespace talvyn
