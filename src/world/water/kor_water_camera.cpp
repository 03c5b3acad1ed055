/*
 * Polls the water volumes in turn and changes the fog, the sky and the camera's background when
 * the camera has gone in or out. Update steps cc through the lists that Collect filled, TestVolume
 * notes a hit in was_in_water, and SwitchWater gets that note when cc wraps. The body component
 * below shares only the collecting and keeps a switch of its own.
 */
#include "world/water/kor_water_camera.h"

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr float kParkedDepth = -1000;  // m, where the view from below waits while the camera is dry

// The two lists stay parallel: one index names a volume's object and its description, so they must
// be filled together.
void Collect(const platform::World& world, std::vector<platform::Handle<platform::Object>>& objects,
             std::vector<platform::Handle<WaterDescription>>& descriptions) {
  objects.clear();
  descriptions.clear();
  for (const WaterVolume& volume : CollectWaterVolumes(world)) {
    objects.push_back(volume.object);
    descriptions.push_back(volume.description);
  }
}

}  // namespace

void KorWaterCamera::Init() {
  pos = transform();
  Collect(world(), was, wd);
  if (auto* camera = object().GetComponent<platform::Camera>()) CamBackColor = camera->backgroundColor;
  sky = world().Find<Sky>("Sky");
}

void KorWaterCamera::Update() {
  const int count = static_cast<int>(was.size());
  if (count == 0) return;
  // With three volumes cc runs 1, 2, 0: the wrap applies the finished cycle, and volume 0 then
  // opens the next one. With one volume every frame wraps and applies the result of the frame
  // before.
  if (++cc >= count) {
    cc = 0;
    SwitchWater(was_in_water);
    was_in_water = false;
  }
  TestVolume(cc);
}

void KorWaterCamera::TestVolume(int index) {
  platform::Object* volume = was[static_cast<std::size_t>(index)].get();
  const auto* box = volume ? volume->GetComponent<platform::BoxCollider>() : nullptr;
  if (!box) return;
  const glm::vec3 eye = transform().position();
  WaterDescription* description = wd[static_cast<std::size_t>(index)].get();
  const bool inside = PointInOABB(eye, *box);
  if (inside) {
    // A test only raises the flag, so a later volume that does not hold the camera cannot undo it.
    // Where volumes overlap, the last one tested leaves its colour and density.
    was_in_water = true;
    if (description) {
      waterColor = description->color;
      fog_density = description->fog_density;
    }
  }
  // Moved on each test, not just on a switch, so that the view from below stays under or over the
  // camera in x and z.
  if (description && description->water_in) {
    description->water_in->SetPosition({eye.x, inside ? description->water_in_start_y : kParkedDepth, eye.z});
  }
}

void KorWaterCamera::SwitchWater(bool inWater) {
  // Without this return a second switch into water would store the exponential mode as the dry
  // one.
  if (inWater == CamInWater) return;
  if (!sky) sky = world().Find<Sky>("Sky");  // a scene may place its sky after the camera
  platform::RenderSettings& settings = platform::RenderScene::Of(world()).settings();
  auto* camera = object().GetComponent<platform::Camera>();
  if (inWater) {
    dryFogMode = settings.fogMode;
    if (sky) sky->underwater = true;
    settings.fog = true;
    settings.fogMode = platform::FogMode::kExponential;
    settings.fogDensity = fog_density;
    settings.fogColor = waterColor;
    if (camera) camera->backgroundColor = waterColor;
  } else {
    settings.fog = false;
    settings.fogDensity = 0;
    // The sky sets its kind of fog once, as it starts; it must find it again when it turns the fog back on.
    settings.fogMode = dryFogMode;
    if (sky) sky->underwater = false;
    if (camera) camera->backgroundColor = CamBackColor;
  }
  CamInWater = inWater;
}

void KorWaterBody::Awake() {
  pos = transform();
  Collect(world(), was, wd);
  if (was.empty()) SetEnabled(false);
}

void KorWaterBody::SwitchWater(bool inWater) {
  if (inWater == BodyInWater) return;
  // Without a rigid body only the flag changes.
  if (rb) {
    rb->SetDrag(inWater ? dragForce : 0);
    rb->SetAngularDrag(inWater ? dragForce : 0);
  }
  BodyInWater = inWater;
}

}  // namespace talvyn
