// The LED controller part: fitted, it runs the car's stored colour program on the neon; removed, the neon keeps
// the colour it last had.

#include "garage/effects/car_effects.h"
#include "garage/led/led_controller.h"
#include "garage/parts/upgradable.h"
#include "platform/scene/object.h"

namespace talvyn {

void CarEffects::InstallLEDConroller(platform::Object& part, bool bSetup) {
  auto* controller = part.GetComponent<LEDController>();
  if (!controller) return;
  if (bSetup) {
    controller->Activate();
  } else {
    controller->Deactivate();
  }
  // The garage shows its LED button only while the part is on.
  if (auto* parts = upgradable_->GetComponent<Upgradable>()) parts->UpdateGarageCarInfo();
}

}  // namespace talvyn
