/*
 * Applies a map background's settings when it starts: fog permission goes to the sky and the
 * graphics settings, then the sky reads the rest itself through BackgroundLoaded.
 */
#include "world/sky/background.h"

#include "core/graphics/talvyn_settings.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "world/sky/sky.h"

namespace talvyn {

void Background::Start() {
  platform::World& scene = world();
  platform::Object* cam = scene.Find("Cam");
  if (auto* camera = cam ? cam->GetComponent<CarCamera>() : nullptr) camera->AwakeWithBackground();
  const bool fog_allowed = max_fog_density == 1;
  Sky* sky = scene.Find<Sky>("Sky");
  if (sky) sky->hideFog = !fog_allowed;
  if (auto* settings = scene.Find<TalvynSettings>("TalvynSettings")) settings->CAN_BE_FOG = fog_allowed;
  if (sky) sky->BackgroundLoaded();
  // WaterCamera is no Component, so SetEnabled is reached by a cast across to the implementing
  // object's Component base.
  if (auto* water = cam ? dynamic_cast<platform::Component*>(cam->GetComponent<WaterCamera>()) : nullptr) {
    water->SetEnabled(scene.Find("WaterArea1") != nullptr);
  }
}

}  // namespace talvyn
