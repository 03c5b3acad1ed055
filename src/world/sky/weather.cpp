/*
 * Scripted weather, rain placement and the cloud layer's shader lookup. KorWeather stays idle
 * until Activate stamps the start time, then derives everything from the seconds elapsed since;
 * RainFollow repositions itself each frame from the main camera.
 */
#include "world/sky/weather.h"

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "world/level/player_car_source.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

platform::Transform* MainCameraTransform(platform::World& world) {
  platform::Camera* camera = platform::RenderScene::Of(world).mainCamera();
  return camera ? &camera->transform() : nullptr;
}

}  // namespace

void KorWeather::Start() {
  sky = world().Find<Sky>("Sky");
  if (platform::Object* control = world().Find("GameControl")) {
    // PlayerCarSource is an interface, so the handle stores its Component side and Update casts
    // back before asking for the car.
    gameControl = dynamic_cast<platform::Component*>(control->GetComponent<PlayerCarSource>());
  }
  if (sky) sky->SetCloudy(0);
}

void KorWeather::Activate() {
  startTime = static_cast<float>(world().time().timeSinceLevelLoad);
  activated = true;
}

void KorWeather::Update() {
  if (!activated) return;
  const float elapsed = static_cast<float>(world().time().timeSinceLevelLoad) - startTime;
  const float ramp_from = weather_time - kRampLength;
  if (elapsed > ramp_from) {
    // With weather_time 60 the ramp starts at 40 s, so 50 s gives 0.5; from 60 s on the cap holds
    // it at 1.
    weather_lerp = std::min((elapsed - ramp_from) / kRampLength, 1.0f);
    const auto* source = dynamic_cast<const PlayerCarSource*>(gameControl.get());
    platform::Object* car = source ? source->PlayerCar() : nullptr;
    if (rain && car) rain->transform().SetPosition(car->transform().position() + glm::vec3(0, kRainAboveCar, 0));
  } else {
    weather_lerp = 0;
  }
  if (trigger_action && !triggered && elapsed > trigger_time) {
    // Set before the call, so the action cannot fire twice even if it leads back here.
    triggered = true;
    trigger_action();
  }
  platform::RenderScene::Of(world()).settings().fogDensity = weather_lerp / kFogDensityScale;
  if (sky) {
    sky->SetFog(weather_lerp);
    sky->SetCloudy(weather_lerp);
  }
}

void RainFollow::Awake() {
  own_ = &transform();
  camera_ = MainCameraTransform(world());
}

void RainFollow::Update() {
  // Retried each frame while no main camera is known, as Awake may run before there is one.
  if (!camera_) camera_ = MainCameraTransform(world());
  if (!own_ || !camera_) return;
  own_->SetPosition(camera_->position() + camera_->forward() * kAhead);
}

void EasyCloudsAdapter::Start() {
  auto* renderer = GetComponent<platform::MeshRenderer>();
  if (auto material = renderer ? renderer->sharedMaterial() : nullptr) shader = material->shader();
}

}  // namespace talvyn
