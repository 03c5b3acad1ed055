#include "vehicle/parts/car_lamp.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/lens_flare.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr float kDarkAngle = 89;            // degrees off the axis where the glow has faded out
constexpr float kDistanceScale = 5;         // m at which a full glow has five times its set brightness
constexpr float kNearestDistance = 1;       // m: nearer than this the glow grows no brighter
constexpr float kParallelLengths = 1e-15f;  // below this product of lengths the angle counts as 0

float DegreesBetween(glm::vec3 a, glm::vec3 b) {
  const float lengths = glm::length(a) * glm::length(b);
  if (lengths < kParallelLengths) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}
}  // namespace

float CarLamp::BrightnessFactor(float angle) { return angle < kDarkAngle ? (kDarkAngle - angle) / kDarkAngle : 1; }

float CarLamp::FlareBrightness(float brightnessK, float flareBrightness, float distance) {
  return brightnessK * flareBrightness * kDistanceScale / std::max(distance, kNearestDistance);
}

void CarLamp::Start() {
  myTransform = transform();
  if (!flare) flare = object().GetComponent<platform::LensFlare>();
  if (const platform::Camera* camera = platform::RenderScene::Of(world()).mainCamera()) {
    camTransform = camera->transform();
  }
}

void CarLamp::Update() {
  refreshTimer += world().time().deltaTime;
  if (refreshTimer <= 1 / refreshRate) return;
  refreshTimer = 0;
  Refresh();
}

void CarLamp::Refresh() {
  if (!camTransform || !myTransform) return;
  const glm::vec3 toCamera = camTransform->position() - myTransform->position();
  distanceTocam = glm::length(toCamera);
  angle = DegreesBetween(myTransform->forward(), toCamera);
  brightnessK = BrightnessFactor(angle);
  finalFlareBrightness = FlareBrightness(brightnessK, flareBrightness, distanceTocam);
  if (!flare) return;
  flare->brightness = finalFlareBrightness * intensity;
  flare->color = color;
}

}  // namespace talvyn
