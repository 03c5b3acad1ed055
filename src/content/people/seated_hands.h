#pragma once
// The driver's arms in the cabin: the hands on the steering-wheel rim, the grips they move to as the wheel
// turns, the elbow hints and the places they reach for (gear lever, light switch, ignition key).

namespace platform {
class Object;
}

namespace talvyn {
class SteeringWheel;
}

namespace talvyn::content {

// `hands_object` sits at the wheel's centre in the column's axes (+z towards the driver, +x to his left);
// `wheel` is the turning wheel model, a child of the same column; `rim_radius` in m.
void BuildSeatedHands(platform::Object& hands_object, platform::Object& wheel, float rim_radius);
// Once the wheel model has its component.
void ConnectSeatedHands(platform::Object& hands_object, SteeringWheel& wheel);

}  // namespace talvyn::content
