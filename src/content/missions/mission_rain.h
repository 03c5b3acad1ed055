#pragma once
// The rain of a wet mission: "Weather/Rain", streaks falling round the car, which the mission's weather brings
// over it as the clock runs on.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kRainTemplate = "Weather/Rain";

void RegisterRain(platform::World& world);

}  // namespace talvyn::content
