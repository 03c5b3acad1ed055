#include "content/dyno/dyno_scene.h"

#include "content/dyno/dyno_room.h"
#include "content/dyno/dyno_screen.h"
#include "content/dyno/dyno_units.h"
#include "content/garage/page_kit.h"
#include "content/kit/widgets/widgets.h"
#include "content/scenes/scene_core.h"
#include "core/ui/lang_widgets.h"
#include "garage/dyno/dynamometer.h"
#include "garage/dyno/exit_dyno_click.h"
#include "platform/audio/audio_listener.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/button.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn::content {

namespace {

using garage_pages::Pin;
using garage_pages::PinTo;
using garage_pages::Words;
using platform::Object;
using platform::World;
namespace style = kit::style;

constexpr float kFieldOfView = 55;  // degrees
// s: the run's time limit; it is also the rollers' load, and with it the run takes about half of it for an
// ordinary saloon. The engine climbs the same number of rpm in this time whatever the load.
constexpr float kTimeToRev = 12;
// Where the big screen hangs: the middle of its picture's lower edge, and its size.
constexpr dyno_room::ScreenPlace kScreen{{0, 0.95f, dyno_room::kHalfDepth - 0.25f}, 7};

Object& Pose(World& world, const char* name, glm::vec3 at, glm::vec3 look_at) {
  Object& pose = world.CreateObject(name);
  pose.transform().SetPositionAndRotation(at, platform::LookRotation(look_at - at));
  return pose;
}

Object& AddCamera(World& world, const Object& start) {
  Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform().SetPositionAndRotation(start.transform().position(), start.transform().rotation());
  auto& lens = cam.AddComponent<platform::Camera>();
  lens.fieldOfView = kFieldOfView;
  lens.farClipPlane = 60;
  lens.clearFlags = platform::CameraClear::kSolidColor;
  lens.backgroundColor = {0.05f, 0.06f, 0.08f, 1};
  cam.AddComponent<platform::AudioListener>();
  cam.AddComponent<CarCamera>();
  return cam;
}

platform::Button& Key(World& world, const char* name, Object& canvas, glm::vec2 size, const Pin& pin, Words words,
                      kit::ButtonKind kind) {
  kit::KitButton key = kit::MakeButton(world, name, {canvas, {0, 0}, size}, kind);
  key.label.SetText(words[0]);
  auto& both = key.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  PinTo(key.button.object(), size, pin);
  return key.button;
}

// Back to the garage, and a new run, in the lower right corner; the room's name in the upper left.
void AddButtons(World& world, Object& canvas, Dynamometer& dyno) {
  constexpr glm::vec2 kKey{220, style::kTouchLarge};
  constexpr float kMargin = garage_pages::kMargin;
  Key(world, "GarageButton", canvas, kKey, {{1, 0}, {-kMargin, kMargin}}, {"Garage", "Гараж"}, kit::ButtonKind::kMain)
      .object()
      .AddComponent<ExitDynoClick>()
      .levelName = "garage";
  platform::Button& again =
      Key(world, "AgainButton", canvas, kKey, {{1, 0}, {-kMargin - kKey.x - style::kGap, kMargin}},
          {"Again", "Ещё раз"}, kit::ButtonKind::kPlain);
  platform::Handle<Dynamometer> target = dyno;
  again.onClick.AddListener([target] {
    if (target) target->Reload();
  });
  constexpr glm::vec2 kTitle{360, garage_pages::kHeaderHeight};
  Object& bar = garage_pages::Card(world, "TitleBar", canvas, kTitle, {{0, 1}, {kMargin, -kMargin}});
  platform::Text& title =
      garage_pages::Say(world, "Title", {bar, {style::kPadding, 0}, {kTitle.x - 2 * style::kPadding, kTitle.y}},
                        style::kTitle, platform::typeset::TextAnchor::kMiddleLeft, {"Dynamometer", "Диностенд"});
  title.settings.fontStyle = platform::FontStyle::kBold;
}

void BuildDynoScene(World& world) {
  Object& canvas = BuildSceneCore(world);
  dyno_room::BuildRoom(world);
  auto screen = dyno_room::BuildScreen(world, kScreen);
  dyno_room::BuildRollerUnits(world);
  world.CreateObject("CarPos");  // the car faces the screen, its front wheels' centres 0.35 m up
  // During the run the camera stands off the car's right front quarter. Afterwards it turns to the screen, which
  // thus comes in from the right, clear of the title in the upper left, and it comes to rest far enough back
  // for the whole picture to stand between the title and the buttons.
  Object& cam1 = Pose(world, "cam1", {3.9f, 1.05f, 3.3f}, {-0.3f, 0.55f, -0.3f});
  constexpr float kScreenMiddle = kScreen.centre_bottom.y + 2.1f;  // m, the picture's middle
  constexpr float kScreenViewDistance = 7.25f;                     // m
  Object& cam2 = Pose(world, "cam2", {0, kScreenMiddle, kScreen.centre_bottom.z - kScreenViewDistance},
                      {0, kScreenMiddle, kScreen.centre_bottom.z});
  AddCamera(world, cam1);

  auto& dyno = world.CreateObject(Dynamometer::kObjectName).AddComponent<Dynamometer>();
  dyno.screen_material = screen;
  dyno.cam1 = cam1.transform();
  dyno.cam2 = cam2.transform();
  dyno.time_to_rev = kTimeToRev;
  AddButtons(world, canvas, dyno);
}

}  // namespace

void RegisterDynoScene(World& world) { world.resources().AddScene(Dynamometer::kSceneName, BuildDynoScene); }

}  // namespace talvyn::content
