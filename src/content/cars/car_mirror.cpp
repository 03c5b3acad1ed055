#include "content/cars/car_mirror.h"

#include <memory>

#include "content/cars/car_looks.h"
#include "content/cars/car_looks_materials.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/mirror/custom_mirror.h"
#include "world/mirror/kor_mirror_reflection.h"

namespace talvyn::content {

namespace {

constexpr const char* kMirrorCamera = "Effects/MirrorCamera";
constexpr const char* kMount = "MirrorCamPos";
constexpr float kMirrorFieldOfView = 28;  // degrees, about what a driver sees in the glass
constexpr float kMirrorNear = 0.3f;       // m: the cabin's rear and its window are in the picture
constexpr float kDrawnFirst = -1;         // before the main camera, which shows the picture

}  // namespace

void RegisterMirrorCamera(platform::World& world) {
  world.resources().AddTemplate(kMirrorCamera, [](platform::Object& root) {
    auto& camera = root.AddComponent<platform::Camera>();
    camera.fieldOfView = kMirrorFieldOfView;
    camera.nearClipPlane = kMirrorNear;
    camera.depth = kDrawnFirst;
    root.AddComponent<KorMirrorReflection>();
  });
}

void AddCarMirror(platform::Object& root, const CarLooks& looks, AxisCarController& controller) {
  if (!looks.mirror || !looks.mirror_face) return;
  // On the root, where the level looks for it, in the glass's place and facing back along the car.
  platform::Object& mount = root.world().CreateObject(kMount, &root.transform());
  mount.transform().SetPositionAndRotation(looks.mirror->transform().position(), looks.mirror->transform().rotation());
  mount.SetLayer(looks.mirror->layer());
  controller.mirror = mount.transform();
  auto& custom = root.AddComponent<CustomMirror>();
  custom.mirror = *looks.mirror_face;
  // The glass shows the picture turned left for right, as a mirror does.
  custom.MirrorMaterial = std::make_shared<platform::Material>(SharedShader(root.world(), "unlit"));
  custom.MirrorMaterial->SetTextureScale("_MainTex", {-1, 1});
  custom.MirrorMaterial->SetTextureOffset("_MainTex", {1, 0});
}

}  // namespace talvyn::content
