/*
 * Decides whether the driver's hands play gestures, finds the component that animates them and
 * stamps the time a light-switch reach begins.
 */
#include "vehicle/controller/hand_gestures.h"

#include "platform/scene/object.h"
#include "platform/storage/stored_settings.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/driver_hooks.h"

namespace talvyn {

// Gestures count as on while the setting has not been stored.
bool HandGesturesOn(const platform::StoredSettings& settings) { return settings.GetInt("hands", 1) > 0; }

platform::Component* GestureHands(bool gestures_on, const AxisCarController* car) {
  if (!gestures_on || !car || !car->Hands) return nullptr;
  // DriverHands does not derive from Component, so a dynamic_cast is needed to cross between them;
  // ReachForLightSwitch casts back.
  return dynamic_cast<platform::Component*>(car->Hands->object().GetComponent<DriverHands>());
}

void ReachForLightSwitch(bool gestures_on, platform::Component* hands, float now) {
  if (auto* gesturing = dynamic_cast<DriverHands*>(hands); gestures_on && gesturing) gesturing->lhandDownTime = now;
}

}  // namespace talvyn
