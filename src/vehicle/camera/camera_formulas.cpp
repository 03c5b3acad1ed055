/*
 * Computes camera positions and mode changes from the values passed in and keeps no state of its
 * own. The chase camera feeds the lag from AdvanceChaseLag to HangBack; in the garage,
 * RequestFraming starts a slide and AdvanceFraming carries it to its end.
 */
#include "vehicle/camera/camera_formulas.h"

#include <algorithm>

#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace talvyn::camera {

namespace {
constexpr float kFullShortening = 100;  // km/h from which the lag is shortest
constexpr float kShortening = 0.25f;    // share of the lag taken off at that speed
constexpr float kKmhPerMs = 3.6f;
constexpr float kLowestOrbit = 1, kHighestOrbit = 2.4f;  // m
constexpr float kFramingSpeed = 3;                       // m/s of the sideways slide
}  // namespace

float AdvanceChaseLag(float& curDistance, float& lastVeloMagnitude, float speed, float spring, float max) {
  // Going from 10 to 12 m/s with spring 4 adds 0.5 m. From a lag of 0, the 43.2 km/h then shorten
  // the returned value to about 0.45 m, while curDistance keeps the full 0.5.
  curDistance = std::clamp(curDistance + (speed - lastVeloMagnitude) / spring, 0.0f, max);
  lastVeloMagnitude = speed;
  return curDistance * (1 - kShortening * std::min(speed * kKmhPerMs / kFullShortening, 1.0f));
}

glm::vec3 HangBack(glm::vec3 camera, glm::vec3 wanted, float lag) {
  return wanted + platform::Normalized(camera - wanted) * lag;
}

OrbitHeight ClampOrbitHeight(float y) {
  // The limits are inclusive, so a point exactly at 1 m already blocks moving down.
  if (y <= kLowestOrbit) return {kLowestOrbit, false, true};
  if (y >= kHighestOrbit) return {kHighestOrbit, true, false};
  return {y, false, false};
}

glm::vec3 SettleOrbitRadius(glm::vec3 point, glm::vec3 centre, float radius, float dt) {
  // The step shrinks with the remaining error: 7 m out with radius 5 and dt 0.02 moves 0.04 m
  // inward.
  return platform::MoveTowards(point, centre, (glm::distance(point, centre) - radius) * dt);
}

glm::vec3 RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 degrees) {
  return platform::RotateAroundPivot(point, pivot, platform::Euler(degrees));
}

float OrbitRadiusFor(std::string_view car_name) {
  if (car_name == "Zil" || car_name == "Kamaz") return 5.5f;  // lorries
  if (car_name == "ViruzovaziZ5") return 5.2f;
  if (car_name == "Oka") return 3.6f;
  return 5;
}

GarageCameraMode RequestFraming(GarageCameraMode current, GarageCameraMode requested) {
  using enum GarageCameraMode;
  // Only a settled framing accepts a request; one made during a slide leaves the mode unchanged.
  if (requested == gcmUpgradeLook && current == gcmLook) return gotoUpgrade;
  if (requested == gcmLook && current == gcmUpgradeLook) return gotoLook;
  return current;
}

Framing AdvanceFraming(Framing framing, float elapsed, float max_delta) {
  using enum GarageCameraMode;
  if (framing.mode == gotoUpgrade) {
    // Computed from the total elapsed time, not added up per frame, so the frame rate does not
    // alter the slide. A max_delta of 1.5 settles after 0.5 s.
    framing.right_delta = elapsed * kFramingSpeed;
    if (framing.right_delta >= max_delta) framing = {gcmUpgradeLook, max_delta};
  } else if (framing.mode == gotoLook) {
    framing.right_delta = max_delta - elapsed * kFramingSpeed;
    if (framing.right_delta <= 0) framing = {gcmLook, 0};
  }
  return framing;
}

}  // namespace talvyn::camera
