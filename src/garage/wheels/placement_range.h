#pragma once
// How far the player may set the wheels: the offset outward only a little way in (further in, the tyres would
// rub the springs), the ride heights down and up as far as the arches and the suspension's travel allow on
// every car. In the stored slider steps (cm).

namespace talvyn {

struct PlacementRange {
  float min_cm, max_cm;
};

inline constexpr PlacementRange kWheelOffsetRange{-2, 6};
inline constexpr PlacementRange kRideHeightRange{-6, 6};

}  // namespace talvyn
