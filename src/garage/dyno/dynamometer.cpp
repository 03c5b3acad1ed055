// The dynamometer's set-up when its scene stands, and the ways out.
#include "garage/dyno/dynamometer.h"

#include <algorithm>
#include <string>

#include "core/ui/fader_ui.h"
#include "garage/dyno/kor_wheel_sensor.h"
#include "garage/parts/upgradable.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {

constexpr const char* kDefaultCar = "Uaz";
constexpr const char* kGarageScene = "garage";
// m: the front left wheel's centre stands this high over the car's place, on its roller.
constexpr float kWheelCentreHeight = 0.35f;
// The roller units, which each find their own wheel.
constexpr const char* kRollers[] = {"WheelSensor1", "WheelSensor2", "WheelSensor3", "WheelSensor4"};
constexpr const char* kMainCamera = "Cam";

}  // namespace

// The order matters: cam must be known before LoadPlayerCar ties the camera to the car, and the
// car must exist before the rollers and the drivetrain are prepared.
void Dynamometer::Awake() {
  gr_vals = dyno::ScaleSteps();
  // The scene's cameras register when they are enabled, which follows every wake.
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) {
    cam = main->transform();
  } else if (platform::Object* main_object = world().Find(kMainCamera)) {
    cam = main_object->transform();
  }
  nm.assign(dyno::kSampleSlots, 0);
  ps.assign(dyno::kSampleSlots, 0);
  LoadPlayerCar();
  PlaceRollers();
  PrepareDrivetrain();
  // The screen's own picture is kept before a run can replace it, so that RestoreTexture has
  // something to put back.
  if (screen_material) srcTex = screen_material->mainTexture();
}

void Dynamometer::LoadPlayerCar() {
  platform::World& game = world();
  CarName = game.settings().GetString("CarName", kDefaultCar);
  if (platform::Object* old = car.get()) game.DestroyImmediate(*old);
  car.reset();
  platform::Object* spawned = game.Instantiate(CarName);
  // Without a template car stays empty, and PlaceRollers and PrepareDrivetrain then return at
  // once.
  if (!spawned) {
    platform::log::Error("dynamometer: no car template \"{}\"", CarName);
    return;
  }
  car = spawned;
  if (platform::Transform* holder = spawned->transform().Find("Upgradable")) {
    u = holder->object().GetComponent<Upgradable>();
    if (u) u->onDyno = true;
  }
  platform::Transform& body = spawned->transform();
  if (platform::Object* place = game.Find("CarPos")) {
    body.SetPositionAndRotation(place->transform().position(), place->transform().rotation());
  }
  if (platform::Transform* wheel = body.Find("WheelFL")) {
    glm::vec3 at = body.position();
    at.y = kWheelCentreHeight - wheel->position().y;
    body.SetPosition(at);
  }
  auto* controller = spawned->GetComponent<AxisCarController>();
  // The controller is initialised before the camera, whose own Init receives it.
  if (controller) controller->Init();
  if (cam) {
    if (auto* view = cam->object().GetComponent<CarCamera>(); view && controller) {
      view->Init(*controller);
      view->SwitchMode(CameraMode::Dynamometr);
    }
  }
  // A kinematic body is not moved by forces, so the car stays where it was placed while its engine
  // runs.
  if (auto* rigidbody = spawned->GetComponent<platform::Rigidbody>()) rigidbody->SetIsKinematic(true);
}

void Dynamometer::PlaceRollers() {
  if (!car) return;
  for (const char* name : kRollers) {
    if (auto* sensor = world().Find<KorWheelSensor>(name)) sensor->SetWheel(*car);
  }
}

void Dynamometer::PrepareDrivetrain() {
  if (!car) return;
  dt = car->GetComponent<Drivetrain>();
  if (dt) {
    dt->automatic = false;
    dt->onDyno = true;
    dt->canStall = false;
    dt->autoClutch = false;
    // One number serves twice: raising time_to_rev from 10 to 12 allows a longer run and also
    // passes a higher load to the drivetrain.
    dt->dynamometer_resistance = time_to_rev;
  }
  if (auto* controller = car->GetComponent<AxisCarController>()) controller->onDyno = true;
}

void Dynamometer::RestoreTexture() {
  // When no picture was kept at wake, the material is left as it is rather than given null.
  if (screen_material && srcTex) screen_material->SetMainTexture(srcTex);
}

void Dynamometer::Exit() {
  RestoreTexture();
  // Without a fader the picture is still restored, but no change of scene is requested.
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(kGarageScene);
}

void Dynamometer::Reload() {
  RestoreTexture();
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(kSceneName);
}

// Bresenham's line in whole numbers: the longer axis moves one pixel a pass, and error tells when
// the shorter one follows. Both distances are doubled so that half of either stays whole.
// Coordinates are not checked against the texture's size here.
void Dynamometer::DrawLine(platform::Texture& texture, int x0, int y0, int x1, int y1, platform::Color colour) {
  texture.SetPixel(x0, y0, colour);
  const int dx2 = 2 * std::abs(x1 - x0), dy2 = 2 * std::abs(y1 - y0);
  const int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  if (dy2 < dx2) {
    // From (0, 0) to (4, 2), dx2 is 8, dy2 is 4 and error starts at 0, which sets (1, 1), (2, 1)
    // and (3, 2) after the start pixel.
    int error = dy2 - dx2 / 2;
    // Stopping one step short leaves out the end pixel; equal or adjacent points set only the
    // start pixel.
    while (std::abs(x1 - x0) > 1) {
      x0 += sx;
      if (error >= 0) {
        y0 += sy;
        error -= dx2;
      }
      error += dy2;
      texture.SetPixel(x0, y0, colour);
    }
  } else {
    // Exact diagonals come here too: from (0, 0) to (3, 3) error is 3 at each pass, so x moves
    // with each y.
    int error = dx2 - dy2 / 2;
    while (std::abs(y1 - y0) > 1) {
      y0 += sy;
      if (error >= 0) {
        x0 += sx;
        error -= dy2;
      }
      error += dx2;
      texture.SetPixel(x0, y0, colour);
    }
  }
}

}  // namespace talvyn
