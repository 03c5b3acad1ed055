#pragma once
// Driving progress: the stored distance score and driving time that a finished level adds, and the stage
// points they are worth, capped by the route points visited.

#include <string>

namespace platform {
class SettingsStore;
class World;
}  // namespace platform

namespace talvyn {

class GameControl;

// One fifth of the straight-line metres driven earns one point of distance score.
constexpr float kMetresPerScore = 5;  // m

struct StoredProgress {
  float distanceScore = 0;  // "sa1"
  float drivingTime = 0;    // "stime", s
  int visitedPoints = 0;    // of "P0" to "P35"
};

// The stage points that `progress` allows: the least of the distance score, 15 points per second driven
// and 5000 per visited point, each rounded half to even.
int StagePoints(const StoredProgress& progress);
StoredProgress ReadProgress(const platform::SettingsStore& store);

// Adds the distance from the car's spawn to where it is now to the stored distance score; with
// `with_time`, also the seconds since the spawn to the driving time. Nothing without a car.
void PayDrivingProgress(platform::World& world, const GameControl& level, bool with_time);

// Fades to `scene` through the scene's fader, or loads it at once when the scene has none.
void FadeToScene(platform::World& world, const std::string& scene);

}  // namespace talvyn
