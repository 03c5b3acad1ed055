// The garage's background: the hall, or during room play the room map, loaded from its template
// "Backgrounds/<name>/Background".
#include "core/helpers/t4.h"
#include "core/ui/message_system.h"
#include "garage/hub/garage.h"
#include "garage/paint/paint.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/water/kor_water_camera.h"
#include "world/water/talvyn_physics.h"

namespace talvyn {

namespace {

constexpr float kFieldOfView = 60;          // degrees
constexpr glm::vec3 kGravity{0, -9.8f, 0};  // m/s²
constexpr const char* kBackgroundObject = "Background";
// The map's background is found at the scene's root: the room's player panel has a "Background" of its own.
constexpr const char* kBackgroundAtRoot = "/Background";

void SetFieldOfView(platform::World& world) {
  if (platform::Camera* eye = platform::RenderScene::Of(world).mainCamera()) eye->fieldOfView = kFieldOfView;
}

}  // namespace

void garage::LoadBackground(std::string name) {
  platform::World& game = world();
  SetFieldOfView(game);
  if (auto* messages = game.Find<MessageSystem>("MessageSystem")) messages->Hide();
  if (platform::Object* old = active_background.get()) game.DestroyImmediate(*old);
  active_background.reset();
  if (platform::Object* stray = game.Find(kBackgroundAtRoot)) game.DestroyImmediate(*stray);
  if (name == "random") {
    name = T4::backgrounds[static_cast<std::size_t>(game.random().Range(0, static_cast<int>(T4::backgrounds.size())))];
  }
  active_background_name = name;
  platform::Object* loaded = game.Instantiate("Backgrounds/" + name + "/Background");
  if (!loaded) {
    platform::log::Error("garage: no background \"{}\"", name);
    return;
  }
  loaded->SetName(kBackgroundObject);
  active_background = loaded;
  for (Paint* paint : game.FindObjectsOfType<Paint>()) paint->UpdateCubemap();
  if (T4::IsOnline() && online) online->LoadRace();
  // The map's water volumes, for the camera's under-water look and the water queries.
  if (auto* water = game.Find<KorWaterCamera>("Cam")) water->Init();
  if (auto* queries = game.Find<TalvynPhysics>("TalvynPhysics")) queries->Init();
  game.physics().SetGravity(kGravity);
  SetFieldOfView(game);
  if (T4::IsOnline() && online) online->LoadRoomObjects();
}

void garage::LoadBackgroundForGarage() { LoadBackground(T4::GetOption("oldgarage", 0) ? "magadan_garage" : "random"); }

}  // namespace talvyn
