/*
 * Brings the garage scene up and keeps it running. Awake finds the account side and the screens,
 * loads the background and wires the stars' callbacks; Start then reads the stored choices and
 * puts the car on its stand. Update drives the page fade, the account side and the camera, and
 * fills the car's labels once its parts are loaded. The car choice passes through the stored
 * settings: a selector writes the name there and LoadPlayerCar reads it back.
 */
#include "garage/hub/garage.h"

#include "core/ads/kor_ads.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/t4.h"
#include "core/ui/lang_widgets.h"
#include "garage/parts/upgradable.h"
#include "garage/stars/ad_bonus.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/device/system_language.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/text/case.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/input_field.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/hud/control.h"
#include "world/level/game_control.h"
#include "world/level/kor_exp.h"

namespace talvyn {

namespace {

constexpr float kDefaultVolume = 0.9f;  // master volume until the player sets one
constexpr int kGarageFrameRate = 60;    // frames a second at most, from the garage on
constexpr const char* kModeFlags[] = {"isOnline", "FactoryMode", "DriftMode", "isChamp"};

std::string DefaultLang(const platform::Device& device) {
  const platform::SystemLanguage language = device.Language();
  const bool russian =
      language == platform::SystemLanguage::kRussian || language == platform::SystemLanguage::kUkrainian;
  return russian ? "RU" : "EN";
}

}  // namespace

void garage::Awake() {
  platform::World& game = world();
  // These flags are stored settings and outlast a scene, so each entry to the garage clears what
  // the last game mode left set.
  for (const char* flag : kModeFlags) game.settings().SetBool(flag, false);
  game.SetTargetFrameRate(kGarageFrameRate);
  online = object().GetComponent<GarageOnline>();
  if (online) online->LoadLoginDataFromDevice();
  ea = game.Find<KorAds>("KorAds");
  // The paint and upgrade screens, when the scene has not handed them over already.
  if (!tuning) tuning = game.Find<TuningScreen>("KorTuning");
  if (!gu) gu = game.Find<UpgradeScreen>("garageUpgrades");
  LoadBackgroundForGarage();
  LoadSoundVolumeFromPrefs();
  T4::SetOnline(false);
  saved_username = game.settings().GetString("username", "");
  saved_password = online ? online->SavedPassword() : "";
  // Has to follow the search for KorAds above, because WireStars copies ea into stars.
  WireStars();
}

void garage::Start() {
  platform::World& game = world();
  if (online) online->GetActiveSettings();
  if (!game.settings().HasKey("SelCar")) game.settings().SetInt("SelCar", 0);
  lang = game.plainSettings().GetString("Lang", DefaultLang(game.device()));
  SelCar = game.settings().GetInt("SelCar", 0);
  WtccOpened = game.settings().GetBool("WtccOpened", false);
  // The camera is looked up before the car is loaded, since LoadPlayerCar passes the car's name on
  // to it.
  cam = game.Find<CarCamera>("Cam");
  if (cam) cam->AwakeWithBackground();
  LoadPlayerCar();
  if (auto* settings = game.Find<TalvynSettings>("TalvynSettings")) settings->UpdateSettings();
  UpdExp();
  stars.UpdateRespectLabels();
  CheckShowControlSetup();
}

void garage::Update() {
  // The labels wait until the car's parts report loaded; a car without an Upgradable has nothing
  // to wait for and is shown at once. ShowPlayerCarParams clears the flag, so this runs once per
  // request.
  if (needShowCarParams && (!u || u->loaded)) ShowPlayerCarParams();
  UpdateFade(world().time().deltaTime);
  if (mode == GarageMode::AdsStarsAward) {
    ea = world().Find<KorAds>("KorAds");
    if (AdViewsLeft) AdViewsLeft->SetText(lang == "EN" ? "Ad is loading" : "Реклама загружается");
  }
  if (online) online->OnlineUpdate(mode);
  if (cam) cam->GarageUpdate();
}

// --- Small hub services ---

void garage::UpdateLangLabels() {
  platform::Object* canvas = world().Find("Canvas");
  if (!canvas) return;
  for (LangLabel* label : canvas->GetComponentsInChildren<LangLabel>(true)) label->UpdateText();
  for (DropDownLang* dropdown : canvas->GetComponentsInChildren<DropDownLang>(true)) dropdown->UpdateLang();
}

void garage::UpdExp() {
  if (!exp) exp = world().Find<KorExp>("KorExp");
  if (!exp) return;
  const std::string points = std::to_string(exp->GetExp());
  for (platform::Text* label : exps) {
    if (label) label->SetText(points);
  }
}

void garage::Reconnect() {
  if (lbReconnect) lbReconnect->SetText(T4::LangStr("Recconnecting..", "Перелогин.."));
}

void garage::LoadSoundVolumeFromPrefs() {
  world().audio().SetVolume(world().settings().GetFloat("volume", kDefaultVolume));
}

void garage::ActivateControl(bool on) {
  if (!co) {
    // The HUD starts hidden, so it is looked up among the inactive objects, and the result is kept
    // for later calls.
    if (platform::Object* hud = FindInactiveObject(Control::kObjectName)) co = hud->GetComponent<Control>();
  }
  if (!co) return;
  // The scene keeps the HUD's object hidden until a room plays in the garage.
  if (on) co->object().SetActive(true);
  // The object is made active before the HUD is switched on, and hidden after the HUD is switched
  // off, so Activate runs on an active object when switching on.
  co->Activate(on);
  if (!on) co->object().SetActive(false);
}

void garage::ActivateGameControl(bool on) {
  if (!gc) return;
  gc->object().SetActive(on);
  if (on) gc->Activate();
}

void garage::DestroyPlayerCar() {
  if (platform::Object* standing = car.get()) world().DestroyImmediate(*standing);
  car.reset();
  // The Upgradable sits on a child of the car and goes with it, so both handles are cleared
  // together.
  u.reset();
}

int garage::AccountId() const { return online ? online->userId() : 0; }

void garage::PermissionCallbacks_PermissionGranted(std::string_view permission) {
  platform::log::Info("{} PermissionCallbacks_PermissionGranted", permission);
}

void garage::PermissionCallbacks_PermissionDenied(std::string_view permission) {
  platform::log::Info("{} PermissionCallbacks_PermissionDenied", permission);
}

void garage::PermissionCallbacks_PermissionDeniedAndDontAskAgain(std::string_view permission) {
  platform::log::Info("{} PermissionDeniedAndDontAskAgain", permission);
}

bool garage::IsHiddenMapName(std::string_view room_name) {
  std::string name = platform::ToUpper(room_name);
  // Case and spaces do not count: "Black Hole" becomes "BLACKHOLE" and matches.
  std::erase(name, ' ');
  return name == "BLACKHOLE" || name == "ЧЕРНАЯДЫРА";
}

void garage::ServerTextEdit() {
  auto* field = world().Find<platform::InputField>("inputServerName");
  // Any other name leaves the page as it is; a button already shown is not hidden again here.
  if (!field || !IsHiddenMapName(field->text())) return;
  if (btnBH) btnBH->SetActive(true);
  if (online) online->SetServerRandomName();
}

// --- The bonuses' view of the car stand ---

const std::vector<std::string>& garage::bonusCarNames() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid; a
  // later change to T4::CarNames would not show up in it.
  static const std::vector<std::string> names(T4::CarNames.begin(), T4::CarNames.end());
  return names;
}

void garage::SelectBonusCar(int index) {
  // An index outside the list is ignored, and the car on the stand stays.
  if (index < 0 || index >= static_cast<int>(T4::CarNames.size())) return;
  SelCar = index;
  // The name must be stored before LoadPlayerCar, which takes the car from this setting and not
  // from SelCar.
  world().settings().SetString("CarName", T4::CarNames[static_cast<std::size_t>(index)]);
  world().settings().SetInt("SelCar", SelCar);
  LoadPlayerCar();
  if (tuning) tuning->ShaderParameter("_Color");
}

void garage::WireStars() {
  stars.ea = ea;
  // The callbacks capture this object, which also owns stars, so they may be kept there for as
  // long as stars lives.
  stars.CheckCarOffer = [this] { CheckCarOffer(); };
  stars.GoToMenu = [this] { FadeMode(GarageMode::Menu); };
  stars.userId = [this] { return AccountId(); };
  stars.ActivateBonus = [this](AdBonusType kind) {
    // The bonus object is looked up when the award arrives; if the scene has none, the award has
    // no effect.
    if (auto* bonus = world().Find<AdBonus>(AdBonus::kObjectName)) bonus->ActivateBonus(kind);
  };
}

}  // namespace talvyn
