/*
 * Builds each mission menu scene in one fixed order: the scene core, which returns the canvas,
 * then the hall, camera and car stand, then the interface on that canvas. Both scenes run the same
 * Build and differ only in the MissionMenuKind they pass.
 */
#include "content/mission_menus/mission_menu_scene.h"

#include "content/garage/hall_background.h"
#include "content/mission_menus/mission_menu_pages.h"
#include "content/scenes/scene_core.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr glm::vec3 kPivot{0, 0.8f, 0};                // m: the middle of the car's stand, a little up
constexpr glm::vec3 kCameraFromPivot{0, 1.4f, -6.2f};  // m, where the camera wants to be, turning with the pivot
constexpr float kFieldOfView = 55;                     // degrees

void AddShowcase(World& world) {
  RegisterHallBackground(world);
  world.Instantiate(kHallBackground);
  Object& pivot = world.CreateObject("CamPivot");
  pivot.transform().SetPosition(kPivot);
  // CamPos hangs under the pivot and so turns with it, while Cam is a separate object. Cam starts
  // at the same point, (0, 2.2, -6.2), because the pivot begins unrotated.
  world.CreateObject("CamPos", &pivot.transform()).transform().SetLocalPosition(kCameraFromPivot);
  world.CreateObject("CarPos");
  Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(kPivot + kCameraFromPivot);
  cam.transform().LookAt(kPivot);
  auto& lens = cam.AddComponent<platform::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.farClipPlane = 100;
  cam.AddComponent<platform::AudioListener>();
}

void Build(World& world, MissionMenuKind kind) {
  Object& canvas = BuildSceneCore(world);
  AddShowcase(world);
  BuildMissionMenu(world, canvas, kind);
}

}  // namespace

void RegisterMissionMenuScenes(World& world) {
  // The lambdas capture nothing and build into the world passed to them, so they keep no reference
  // to the registering one.
  world.resources().AddScene(kFactorySceneName, [](World& scene) { Build(scene, MissionMenuKind::kFactory); });
  world.resources().AddScene(kDriftGarageSceneName, [](World& scene) { Build(scene, MissionMenuKind::kDrift); });
}

}  // namespace talvyn::content
