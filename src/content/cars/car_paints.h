#pragma once
// The paint of a car's looks: the body (outside, far and the bonnet seen from the seat), the chrome, the
// windows, the glass over the head and tail lamps and the driver's sleeves at the wheel each carry a `Paint` that
// restores the player's paint for the car and mirrors the place it stands in.

namespace talvyn::content {

struct CarLooks;

void AddCarPaints(const CarLooks& looks);

}  // namespace talvyn::content
