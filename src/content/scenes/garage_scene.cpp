#include "content/garage/garage_hints.h"
#include "content/garage/garage_pages.h"
#include "content/garage/hall_background.h"
#include "content/garage/web_pictures.h"
#include "content/hud/hud_canvas.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/roads/scene_parts.h"
#include "content/room_games/lock_handle.h"
#include "content/scenes/room_client.h"
#include "content/scenes/scene_core.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_clips.h"
#include "content/water/water_surfaces.h"
#include "garage/hub/cam_rotator_event_handler.h"
#include "garage/hub/garage.h"
#include "garage/stars/ad_bonus.h"
#include "online/pages/online_pages.h"
#include "online/web/kor_server.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/camera/car_camera.h"
#include "world/hud/control.h"
#include "world/level/kor_exp.h"
#include "world/water/kor_water_camera.h"
#include "world/water/talvyn_physics.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr glm::vec3 kCameraStart{-4.2f, 2.1f, 5.2f};  // m, where the orbit camera opens
constexpr float kFieldOfView = 60;                    // degrees

void AddCamera(World& world) {
  Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(kCameraStart);
  cam.transform().LookAt({0, 1, 0});
  auto& lens = cam.AddComponent<platform::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.farClipPlane = 100;
  cam.AddComponent<platform::AudioListener>();
  cam.AddComponent<CarCamera>();
  // A room map's sea or river: the camera dives into it, the water surfaces measure their distance from it.
  cam.AddComponent<KorWaterCamera>();
  AddWaterViewer(cam);
  world.CreateObject("TalvynPhysics").AddComponent<TalvynPhysics>();
  Object& start = world.CreateObject("CamStartPos");
  start.transform().SetPositionAndRotation(cam.transform().position(), cam.transform().rotation());
  world.CreateObject("CarPos");  // every background's floor under the car lies at the origin
}

void AddSounds(World& world) {
  auto& click = world.CreateObject("click_audio").AddComponent<platform::AudioSource>();
  click.clip = ToClip("GUI/click", kit::Click());
  if (!world.resources().FindTemplate("Effects/Sounds/kassa")) {
    world.resources().AddTemplate("Effects/Sounds/kassa", [](Object& root) {
      root.AddComponent<platform::AudioSource>().clip = ToClip("Effects/Sounds/kassa", kit::Till());
    });
  }
}

// The area behind every page that turns the orbit camera when dragged.
void AddDragArea(World& world, Object& canvas) {
  Object& area = world.CreateObject("CamRotator", &canvas.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(area);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  area.AddComponent<platform::Image>().color = {0, 0, 0, 0};
  area.AddComponent<CamRotatorEventHandler>();
  area.transform().SetSiblingIndex(0);
}

// The message window and the help bubble show over every page.
void RaiseOverPages(World& world, Object& canvas) {
  for (const char* name : {"MessageSystem", "HelpMessage"}) {
    if (Object* window = world.Find(name)) window->transform().SetSiblingIndex(canvas.transform().childCount() - 1);
  }
}

}  // namespace

void BuildGarageScene(World& world) {
  RegisterHallBackground(world);
  RegisterWebPictures(world);
  Object& canvas = BuildSceneCore(world);
  // The driver beside the car and on foot in a room, and the room games, find the ground by the layers' names.
  NameLayers(world);
  world.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();  // kept across scenes from the first visit
  AddCamera(world);
  AddSounds(world);
  world.CreateObject("KorExp").AddComponent<KorExp>();
  world.CreateObject(AdBonus::kObjectName).AddComponent<AdBonus>();
  Control& hud = PlaceHud(world, canvas);  // room play switches it on
  hud.object().SetActive(false);
  AddDragArea(world, canvas);  // below the HUD too, which would otherwise not be touched in a room
  room_games::AddLockHandles(world, canvas);

  Object& hub_object = world.CreateObject(garage::kObjectName);
  hub_object.AddComponent<OnlinePages>();  // the account and leader pages beside the hub
  auto& hub = hub_object.AddComponent<garage>();
  AddRoomClient(world, hub);
  // The pages hang under "UI Root", which the screen thumbnail hides for a frame.
  Object& pages = world.CreateObject("UI Root", &canvas.transform());
  platform::RectTransform& whole = platform::RectTransform::Of(pages);
  whole.SetAnchors({0, 0}, {1, 1});
  whole.SetSizeDelta({0, 0});
  garage_pages::BuildGaragePages(world, pages, hub);
  AddGarageHints(world, pages);
  RaiseOverPages(world, canvas);
}

}  // namespace talvyn::content
