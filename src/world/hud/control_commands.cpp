// The HUD's own commands: the driver getting out and in, evacuation back onto the road, leaving the level.

#include "core/ads/kor_ads.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/t4.h"
#include "core/ui/fader_ui.h"
#include "core/ui/message_system.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/hud/control.h"
#include "world/hud/hud_links.h"
#include "world/hud/msg_evacuator.h"

namespace talvyn {

namespace {

constexpr const char* kEvacuatorTemplate = "GUI/msgEvacuator";
constexpr float kLeavingFieldOfView = 60;  // degrees, the garage's and the menus' view

// The camera's mode, not the HUD's, tells whether the driver is out.
bool DriverIsOut(const CarCamera& camera) {
  return camera.camMode == CameraMode::LookAtRacer || camera.camMode == CameraMode::RacerFPS;
}

}  // namespace

// One command serves getting out and getting in, since the direction comes from the camera and not
// from the caller. Without a bound car and camera nothing changes.
void Control::RacerSwitch() {
  if (!ax || !cam) return;
  ceTypeToControl next = ceTypeToControl::cttCar;
  if (!DriverIsOut(*cam)) {
    ax->ShowRacer(true);
    cam->SetToP1();
    cam->SwitchMode(CameraMode::LookAtRacer);
    if (auto* messages = world().Find<MessageSystem>("MessageSystem")) messages->ShowManInfoPanel();
    next = ceTypeToControl::cttMan;
  } else {
    cam->SwitchMode(CameraMode::FlyOutside);
    ax->ShowRacer(false);
  }
  ax->SetMeshes(true, false);
  ax->SetMeshes(false, true);
  // Runs last, so the elements shown match the side just entered.
  ShowElementsFor(next);
}

// --- Evacuation ---

void Control::Evacuate() {
  // Online the player is put back at once, with neither dialog nor video.
  if (online) {
    if (HudLevel* level = Level()) level->RestorePlayer();
    return;
  }
  // The stored flag skips the dialog but not the video.
  if (hide_evacuator_message > 0) {
    if (world().Find(KorAds::kObjectName)) StartEvacuateAdwareTask();
    return;
  }
  platform::Transform* holder = transform().parent();
  platform::Object* dialog = world().Instantiate(kEvacuatorTemplate, holder);
  if (!dialog) return;
  // The dialog gets this HUD, so that it can call back into it.
  if (auto* evacuator = dialog->GetComponentInChildren<MsgEvacuator>(true)) evacuator->ShowMessage(*this);
}

void Control::StartEvacuateAdwareTask() {
  platform::log::Info("{}: StartEvacuateAdwareTask()", GameSeconds());
  auto* ads = world().Find<KorAds>(KorAds::kObjectName);
  if (!ads) return;
  // The callback captures this handle, not the HUD or a bare level pointer, because it may run
  // much later; it tests the handle again before restoring the player.
  platform::Handle<platform::Component> level = gc;
  ads->StartTask([level] {
    if (auto* found = level ? dynamic_cast<HudLevel*>(level.get()) : nullptr) found->RestorePlayer();
  });
}

// --- Leaving ---

void Control::ExitGame() {
  platform::World& w = world();
  // Saved ahead of the branches, so every way out keeps the detail level.
  if (auto* settings = w.Find<TalvynSettings>("TalvynSettings")) settings->SaveDetailLevel();
  if (T4::IsOnline()) {
    // Stops the elements from reacting while the room is being left.
    SetAllCEActiveToFalse();
    if (auto* room = w.Find<HudRoom>("TalvynNetworkManager")) room->ExitRoom();
  } else {
    auto* fader = w.Find<FaderUI>(FaderUI::kObjectName);
    HudLevel* level = Level();
    // A missing level counts as not being in the factory and leads to the garage. Only that way
    // resets the cameras' field of view.
    if (level && level->InFactoryMode()) {
      if (fader) fader->FadeOut("factory");
    } else {
      for (platform::Object* tagged : w.FindObjectsWithTag("MainCamera")) {
        if (auto* camera = tagged->GetComponent<platform::Camera>()) camera->fieldOfView = kLeavingFieldOfView;
      }
      platform::log::Info("KorAds.ExitGame.2");
      if (fader) fader->FadeOut("garage");
    }
  }
  platform::log::Info("KorAds.ExitGame.3");
}

}  // namespace talvyn
