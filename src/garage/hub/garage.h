#pragma once
// The garage hub: the controller of the garage scene, on the scene object "garage". It owns the menu pages and
// the fade between them, the modal message, the background, the player car on its stand and the snapshot of
// that car for a room, and it dispatches every menu button's command. The work is split by concern: the page
// table (garage_pages.cpp), the command table (garage_commands.cpp), the car stand (garage_car.cpp), the
// background (garage_background.cpp). The account, leader and room side plugs in through GarageOnline.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ads/logged_in_account.h"
#include "core/helpers/menu_dispatcher.h"
#include "core/ui/car_stand.h"
#include "core/ui/page_switch.h"
#include "garage/hub/garage_links.h"
#include "garage/hub/garage_mode.h"
#include "garage/hub/garage_pages.h"
#include "garage/paint/paint_links.h"
#include "garage/parts/car_hosts.h"
#include "garage/stars/ad_bonus.h"
#include "garage/stars/garage_stars.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "vehicle/camera/camera_hosts.h"
#include "world/hud/hud_links.h"
#include "world/navigator/navigator_links.h"

namespace platform {
class Object;
class Text;
class Texture;
class Toggle;
}  // namespace platform

namespace talvyn {

class CarCamera;
class Control;
class GameControl;
class KorAds;
class KorExp;
class Upgradable;

// The labels and panels of the car on the stand (car page, purchase offer, LED controls).
struct GarageCarLabels {
  platform::Text* engine_caption = nullptr;
  platform::Text* engine_power = nullptr;
  platform::Text* engine_torque = nullptr;
  platform::Text* engine_power_dyno = nullptr;
  platform::Text* engine_torque_dyno = nullptr;
  platform::Text* weight_label = nullptr;
  platform::Text* drive_label = nullptr;
  platform::Text* specs_label = nullptr;  // the installed parts
  platform::Text* car_title = nullptr;    // the car's name on the car page
  platform::Object* CarPrice = nullptr;   // the price offer panel
  platform::Object* btnBuyCar = nullptr;
  platform::Object* NotEnoughMoney = nullptr;
  platform::Text* CarPriceText = nullptr;
  platform::Object* LedControllerBtn = nullptr;
  platform::Object* LedControllerMode = nullptr;
};

class garage : public platform::Component,
               public MenuDispatcher,
               public PageSwitchSource,
               public CarStand,
               public LoggedInAccount,
               public GarageCameraHost,
               public GarageCarPanel,
               public BonusGarage,
               public PaintBackdrop,
               public HudAccount,
               public OnlineMapSource {
 public:
  static constexpr const char* kObjectName = "garage";
  static constexpr float kFadeSpeed = 5;  // 1/s: each half of a page fade lasts 0.2 s

  void Awake() override;
  void Start() override;
  void Update() override;

  // --- Pages (garage_pages.cpp) ---
  void FadeMode(GarageMode mode);
  void SwitchMode(GarageMode mode);
  void SetGUIConfig(const GaragePages::Flags& flags);
  void ShowMessageModal(std::string messageRU, std::string messageEN, std::function<void()> doLast);
  void HideUpgradesAndPrepareCamToAnotherMode();
  void ShowCustomMessage(std::string_view objMessage, std::string_view messageRU, std::string_view messageEN);
  void HideCustomMessage(std::string_view objMessage);
  void CheckShowControlSetup();
  void CheckSubsInfo();
  void CheckShowCrossPromo(std::string_view command);
  void UpdateLangLabels();
  void UpdExp();
  void Reconnect();
  void LoadSoundVolumeFromPrefs();
  void ActivateControl(bool on);
  void ActivateGameControl(bool on);
  platform::Object* FindInactiveObject(std::string_view name) const;
  void ShowRespectAtGarage() { stars.ShowMyRating(); }
  void AutoUserAdded() {}
  // The device's answers to a permission request; each is only logged.
  void PermissionCallbacks_PermissionGranted(std::string_view permission);
  void PermissionCallbacks_PermissionDenied(std::string_view permission);
  void PermissionCallbacks_PermissionDeniedAndDontAskAgain(std::string_view permission);
  // The account name fields refuse the two characters that the web backend's replies separate fields with:
  // the character comes back as it was typed, or as 0 (refused).
  static char32_t UNValidate(char32_t typed) { return typed == U'|' || typed == U',' ? 0 : typed; }
  // The create-room page's name field: the hidden map's name, typed in either language, shows its button.
  void ServerTextEdit();
  static bool IsHiddenMapName(std::string_view room_name);
  static bool GetBool(int value) { return value != 0; }
  static int GetInt(bool value) { return value ? 1 : 0; }

  // --- Commands (garage_commands.cpp) ---
  void ButonClick(std::string_view command) override;
  void PlayClick();                      // the scene's "click_audio"
  void FadeOut(std::string_view scene);  // through the scene's fader; "Quit" ends the game

  // --- Screen thumbnail (screen_thumbnail.cpp) ---
  // Hides "UI Root" for a frame and keeps that frame, scaled to 100 pixels high, as PNG bytes.
  platform::Routine TakeAndUploadScreenshot();
  // A copy `width` by `height` whose pixel (x, y) is the bilinear sample of the source at (x / width, y / height).
  static platform::Texture ScaleTexture(const platform::Texture& source, int width, int height);
  static int ThumbnailWidth(int screen_width, int screen_height);
  std::vector<std::uint8_t> screenshotPng;  // the last thumbnail, kept as the command's result

  // --- Background (garage_background.cpp) ---
  void LoadBackground(std::string name);
  void LoadBackgroundForGarage();

  // --- Car stand (garage_car.cpp) ---
  void LoadPlayerCar();
  void SelectCar(int step);  // "car-" (-1) and "car+" (+1)
  bool CanBuyCar() const;
  bool PlayerOwnCar() const;
  void BuyCar();
  void CheckCarOffer();
  void ShowPlayerCarParams();
  void UpdateSpecs();
  void UpdateCarLightFromTime();
  void CheckLedInstalled() override;
  void SaveCurrentCarParamsToString();

  // --- Interfaces for the layers below and beside ---
  const ModeSwitch& modeSwitch() const override { return fade; }
  void DestroyPlayerCar() override;
  std::string loggedInAccountName() const override { return saved_username; }
  int GarageModeNumber() const override { return static_cast<int>(mode); }
  void SetNeedShowCarParams() override { needShowCarParams = true; }
  std::string InstalledWheelsString() const override { return installed_wheels_string; }
  platform::Object* bonusCar() override { return car.get(); }
  const std::vector<std::string>& bonusCarNames() override;
  void SelectBonusCar(int index) override;
  GarageStars& bonusStars() override { return stars; }
  void RefreshCarParams() override { needShowCarParams = true; }
  std::string paintBackgroundName() const override { return active_background_name; }
  int AccountId() const override;
  const std::string& OnlineMapName() const override { return online_map_name; }

  // --- Page switching ---
  GarageMode mode = GarageMode::Undefined;
  GarageMode newMode = GarageMode::Undefined;
  ModeSwitch fade;               // modeout, modeoutdelta, switching_mode
  float LastSwitchModeTime = 0;  // s, game time of the last page change
  GaragePages pages;             // the page roots and their holder

  // --- Modal message ---
  std::function<void()> MessageDoLast;
  std::string ModalMessage_text_en, ModalMessage_text_ru;
  platform::Text* lbModalMessageText = nullptr;

  std::string lang = "EN";  // "EN" or "RU"

  // --- Car ---
  std::string CarName;
  int SelCar = 0;
  platform::Handle<platform::Object> car;
  platform::Handle<Upgradable> u;
  bool needShowCarParams = false;
  CarCamera* cam = nullptr;
  bool WtccOpened = false;
  bool SelCarsOnline = false;  // the car page was opened from the Online page
  GarageCarLabels carLabels;

  // --- Account (the saved login; the rest lives with GarageOnline) ---
  std::string saved_username, saved_password;
  GarageOnline* online = nullptr;

  // --- Commands ---
  bool VUpd = false;  // the promotion page was shown in this garage visit
  std::string old_command;
  KorAds* ea = nullptr;
  GarageStars stars;                         // balance labels, awards, star and bonus adverts
  platform::Toggle* ProfileStore = nullptr;  // the personal-data page's "keep my data" toggle

  // --- Background ---
  platform::Handle<platform::Object> active_background;
  std::string active_background_name;
  std::string online_map_name;

  // --- Room and HUD ---
  GameControl* gc = nullptr;
  Control* co = nullptr;

  // --- Room snapshot of the car ---
  std::string upgrades_string, installed_wheels_string;
  std::string paint_body_setup, paint_chrome_setup, paint_rims_setup, paint_windows_setup, paint_shade_setup,
      paint_shade2_setup, paint_neon_setup, paint_racer_setup, paint_ao_setup;
  int led_controller_mode = 0;

  // --- Screens and labels from the scene ---
  TuningScreen* tuning = nullptr;  // the paint screen
  UpgradeScreen* gu = nullptr;     // the upgrade screen
  KorExp* exp = nullptr;
  std::vector<platform::Text*> exps;  // labels of the stage points
  platform::Text* AdViewsLeft = nullptr;
  platform::Text* lbReconnect = nullptr;
  platform::Object* btnBH = nullptr;  // the hidden map's button on the create-room page

  // --- Default pictures of the web rows, set by the scene ---
  std::shared_ptr<platform::Texture> no_avatar;       // a user without a picture of their own
  std::shared_ptr<platform::Texture> no_clan_avatar;  // a clan without one

 private:
  void UpdateFade(float dt);
  void WireStars();
};

}  // namespace talvyn
