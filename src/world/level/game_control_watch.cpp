// What the level watches every frame: the stalled engine and the evacuation button (and, in a room, a car
// fallen off the map: game_control_restore.cpp). And the mission's end windows.

#include "core/ads/kor_ads.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/game_control.h"
#include "world/level/level_hooks.h"
#include "world/level/level_hud.h"

namespace talvyn {

namespace {

// Below this the engine counts as stalled.
constexpr float kStalledRpm = 20;  // rpm
constexpr const char* kFactoryScene = "factory";

}  // namespace

void GameControl::Update() {
  WatchFallenRoomCar();
  WatchStalledEngine();
  if (!WatchRewardedVideos()) return;
  WatchEvacuateButton();
}

void GameControl::WatchStalledEngine() {
  if (!plDt || !plAx) return;
  const Drivetrain& drivetrain = *plDt;
  bool driver_in = !plAx->racerOut;
  if (drivetrain.rpm < kStalledRpm && !drivetrain.electric && driver_in) {
    if (drivetrain.engine_broken || engineStoppedMsg) return;
    if (lang == 1) {
      ShowMessage("Engine stalled!", "To start the engine, press a key on the left and on the accelerator", false, "",
                  nullptr);
    } else {
      ShowMessage("Двигатель заглох!", "Чтобы завести двигатель нажмите на ключ слева и нажмите на газ", false, "",
                  nullptr);
    }
    engineStoppedMsg = true;
  } else if (engineStoppedMsg && (drivetrain.rpm > drivetrain.minRPM || !driver_in)) {
    HideMessage();
    engineStoppedMsg = false;
  }
}

// The service object is found first and its component a frame later. False while there is none.
bool GameControl::WatchRewardedVideos() {
  if (korAdsGameObject) {
    korAds = korAdsGameObject->GetComponent<KorAds>();
  } else {
    korAdsGameObject = world().Find(KorAds::kObjectName);
  }
  return static_cast<bool>(korAds);
}

// The button offers evacuation while a rewarded video is ready, and always online.
void GameControl::WatchEvacuateButton() {
  if (!evacuateBtn) {
    if (ControlEventHandler* found = FindEvacuateButton(world())) SetEvacuateButton(*found);
    if (!evacuateBtn) return;
  }
  bool offered = korAds->rewardedStatus || online;
  if (EvacuateButtonActive(*evacuateBtn) != offered) SetEvacuateButtonActive(*evacuateBtn, offered);
}

void GameControl::ShowCompleteFactoryMission() { ShowMissionEnd(true); }
void GameControl::ShowMissionFailed() { ShowMissionEnd(false); }

void GameControl::ShowMissionEnd(bool won) {
  auto* missions = fd ? dynamic_cast<FactoryMissions*>(fd.get()) : nullptr;
  if (!missions) return;
  FactoryMissions::Texts texts = missions->MissionTexts(factory_mission);
  if (lang == 1) {
    ShowMessage("Message", won ? texts.sucess_en : texts.failed_en, true, kFactoryScene, nullptr);
  } else {
    ShowMessage("Сообщение", won ? texts.sucess_ru : texts.failed_ru, true, kFactoryScene, nullptr);
  }
}

}  // namespace talvyn
