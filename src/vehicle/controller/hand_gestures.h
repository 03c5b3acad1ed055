#pragma once
// The touch controls' gestures on the driver's hands: with the "hands" option on, a tap on the lights shows as
// the left hand reaching for the switch. The HUD and the older light button both play it.

namespace platform {
class Component;
class StoredSettings;
}  // namespace platform

namespace talvyn {

class AxisCarController;

// The "hands" option: on unless stored as 0 or less.
bool HandGesturesOn(const platform::StoredSettings& settings);
// The hands on the car's hands object that play the gestures; null with the option off or no hands there.
platform::Component* GestureHands(bool gestures_on, const AxisCarController* car);
// The left hand reaches for the light switch at `now` (s on the level clock), when the gestures play.
void ReachForLightSwitch(bool gestures_on, platform::Component* hands, float now);

}  // namespace talvyn
