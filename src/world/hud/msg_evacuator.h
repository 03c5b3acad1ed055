#pragma once
// The evacuation dialog ("GUI/msgEvacuator"): it offers a rewarded video that puts the car back onto the
// road. While it is open the HUD is hidden.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Control;

class MsgEvacuator : public platform::Component {
 public:
  // Keeps the HUD and hides it.
  void ShowMessage(Control& hud);
  // The dialog's two buttons: close without evacuating, or watch the video.
  void OnExitButtonPressed();
  void OnViewAdButtonPressed();

  platform::Handle<Control> c;

 private:
  void ShowHudAndClose();
};

}  // namespace talvyn
