/*
 * Brings a level up and binds it to the player's car. Outside the garage, Start activates the
 * level by itself; the garage has to call Activate. Offline, Activate spawns the car, which runs
 * PrepareParams, and then switches on the roads or the measurement. Online it spawns nothing, and
 * PrepareParams waits for the networked car to set `car`. The cached drivetrain and controller are
 * what the per-frame watch and PlayerHands depend on.
 */
#include "world/level/game_control.h"

#include "core/ads/kor_ads.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/t4.h"
#include "core/ui/message_system.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/level_hooks.h"
#include "world/level/level_hud.h"
#include "world/level/measure.h"
#include "world/level/nav_search.h"

namespace talvyn {

namespace {

using platform::Object;
using platform::Transform;

constexpr std::string_view kGarageScene = "garage";
constexpr std::string_view kTestGroundScene = "polygon";
constexpr const char* kFirstRoad = "Road1";
constexpr const char* kSecondRoad = "Road2";
constexpr const char* kMeasure = "measure";
constexpr const char* kRaceLights = "RaceLights";
constexpr const char* kMessages = "MessageSystem";
constexpr const char* kGraphicsSettings = "TalvynSettings";
constexpr const char* kMirrorTemplate = "Effects/MirrorCamera";
constexpr const char* kMirrorMount = "MirrorCamPos";

}  // namespace

void GameControl::Awake() { AssignKorAdsToLocalVariable(); }

void GameControl::Start() {
  if (world().sceneName() != kGarageScene) {
    Activate();
    ActivateLevelHud(world());
  }
  // A second try, for a service object that was not in the scene yet when Awake looked.
  AssignKorAdsToLocalVariable();
}

void GameControl::Activate() {
  online = T4::IsOnline();
  // A missing "Lang" counts as English; any value other than "EN" selects Russian.
  lang = world().plainSettings().GetString("Lang", "EN") == "EN" ? 1 : 0;
  if (online) {
    SetReflectionProbeAnchor();
    if (auto* lights = world().Find<StartLights>(kRaceLights)) lights->Activate();
    return;
  }
  LoadLocalPlayerCarOffline();
  if (world().sceneName() != kTestGroundScene) {
    ActivateRoads({kFirstRoad, kSecondRoad});
  } else if (auto* measure = world().Find<Measure>(kMeasure)) {
    measure->Activate();
  }
}

void GameControl::PrepareParams() {
  LoadMirror();
  // Both caches are reset to null without a car, which makes the stalled-engine watch skip its
  // work.
  plDt = car ? car->GetComponent<Drivetrain>() : nullptr;
  plAx = car ? car->GetComponent<AxisCarController>() : nullptr;
  BindLevelHudToCar(world());
  if (auto* settings = world().Find<TalvynSettings>(kGraphicsSettings)) {
    settings->InitIfNeed();
    settings->UpdateSettings();
  }
}

void GameControl::LoadMirror() {
  // The mirror is off unless the stored value is exactly 1.
  if (world().settings().GetInt("mirror", 0) != 1 || !car) return;
  Transform* mount = car->transform().Find(kMirrorMount);
  if (!mount) {
    platform::log::Warning("the car \"{}\" has no \"{}\" for the mirror", car->name(), kMirrorMount);
    return;
  }
  Object* mirror = world().Instantiate(kMirrorTemplate, mount);
  if (!mirror) return;
  mirror->transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat());
  // The mirror camera takes its view distance from "SkyCam" where the scene has one, otherwise
  // from "Cam", so it draws as far as that camera does.
  const char* far_from = world().Find("SkyCam") ? "SkyCam" : "Cam";
  auto* view = mirror->GetComponentInChildren<platform::Camera>(true);
  if (auto* scene_camera = world().Find<platform::Camera>(far_from); view && scene_camera) {
    view->farClipPlane = scene_camera->farClipPlane;
  }
  if (auto* reflection = mirror->GetComponent<MirrorReflection>()) reflection->InitMirror();
  if (auto* custom = car->GetComponent<CarMirror>(); custom && view) custom->Init(view->transform());
}

void GameControl::ActivateRoads(const std::vector<std::string>& roads) {
  for (const std::string& name : roads) {
    if (auto* road = world().Find<LevelRoad>(name)) road->Activate();
  }
}

int GameControl::NearestNavToPoint(glm::vec3 point) const {
  const auto* road = world().Find<LevelRoad>(kFirstRoad);
  // Both failure values are negative, so a caller can test for below zero, as RestorePlayerAction
  // does.
  return road ? NearestOpenNav(*road, point) : kNoRoad;
}

void GameControl::ShowMessage(const std::string& title, const std::string& text, bool modal, const std::string& scene,
                              Action action) {
  auto* messages = world().Find<MessageSystem>(kMessages);
  // Without a message window the action is dropped along with the text and never runs.
  if (!messages) return;
  if (modal) {
    messages->ModalMessage(title, text, scene, std::move(action));
  } else {
    messages->NonModalMessage(title, text, scene, std::move(action));
  }
}

void GameControl::HideMessage() {
  if (auto* messages = world().Find<MessageSystem>(kMessages)) messages->Hide();
}

void GameControl::SetReflectionProbeAnchor() {
  if (!car) return;
  for (const auto& entry : PlayerProbeAnchors) {
    // An empty handle or a component that lacks the interface casts to null and is skipped.
    if (auto* anchor = dynamic_cast<PlayerProbeAnchor*>(entry.get())) anchor->SetPlayerAsAnchor(car->transform());
  }
}

void GameControl::AssignKorAdsToLocalVariable() {
  // A service already found is kept, so calling this again is cheap.
  if (!korAds) korAds = world().Find<KorAds>(KorAds::kObjectName);
}

Object* GameControl::PlayerHands() {
  // `plAx` stays null until PrepareParams has run with a car.
  if (!plAx || !plAx->Hands) return nullptr;
  return &plAx->Hands->object();
}

}  // namespace talvyn
