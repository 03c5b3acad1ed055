#pragma once
// What the garage hub needs of the screens and services that plug into it: the upgrade and paint screens
// (on the garage's own object, or set by the scene) and the account, leader and room side, which lives a layer
// higher. Each is found by its interface; a scene without it skips the steps that use it.

#include <functional>
#include <string>
#include <string_view>

#include "garage/hub/garage_mode.h"
#include "platform/scene/routine.h"

namespace talvyn {

// The paint screen ("KorTuning") as the hub drives it.
class TuningScreen {
 public:
  virtual ~TuningScreen() = default;
  virtual void UpdatePlayerCar() = 0;                           // a new car stands on the stand
  virtual void SetGarageCommand(std::string_view command) = 0;  // every command the hub did not stop
  virtual bool more() const = 0;                                // the need-more window is open
  virtual void HideNeedMore() = 0;
  virtual void ShowSelPartStyles() = 0;                           // the paint page opens
  virtual void ShowTuningLevel() = 0;                             // the upgrade page opens
  virtual void ShowCarColorToHSBSquare() = 0;                     // the car page opens
  virtual void ShaderParameter(const std::string& property) = 0;  // the colour property the pickers edit
};

// The upgrade screen's markers and part list ("GarageUpgrades") as the hub drives them.
class UpgradeScreen {
 public:
  virtual ~UpgradeScreen() = default;
  virtual void HideUpgradePoints() = 0;
  virtual void DeleteUpgradePoints() = 0;
  virtual void FreeUBContent() = 0;
  virtual void ShowUpgradesPoints() = 0;
};

// The account, leader board and rooms, on the object "garage" beside the hub. Commands and pages that belong
// to it are handed over; without it they only change nothing.
class GarageOnline {
 public:
  virtual ~GarageOnline() = default;
  // Wake and start of the garage: the login saved on the device, and the web backend's start-up settings.
  virtual void LoadLoginDataFromDevice() = 0;
  // The account's password from the device's protected storage ("" for none); never logged.
  virtual std::string SavedPassword() const = 0;
  virtual void GetActiveSettings() = 0;

  virtual int userId() const = 0;             // 0 while no account is loaded
  virtual bool userLoaded() const = 0;        // the account's info has arrived
  virtual std::string userName() const = 0;   // the account being logged in ("" for none)
  virtual bool ShowUpdPromo() const = 0;      // the web backend asks for the promotion page
  virtual std::string UpdString() const = 0;  // the promotion's web link

  // The side actions of an online page, after the hub has shown it.
  virtual void OnlinePageShown(GarageMode mode) = 0;
  // Every frame, with the current page (the room list refreshes itself on OnlineServers).
  virtual void OnlineUpdate(GarageMode mode) = 0;
  // An account or room command of the garage's buttons ("login", "create_account", "create_room",
  // "connect_room", "map:…", "update_account", "unlogin", "DeleteProfileNow"): the hub has done its own part.
  virtual void OnlineCommand(std::string_view command) = 0;
  // "online" without a saved account: the web backend proposes a new account name.
  virtual void GetMaxId() = 0;
  // A room map became the background while playing online: its race and its room objects.
  virtual void LoadRace() = 0;
  virtual void LoadRoomObjects() = 0;
  // A new suggested name in the create-room page's name field.
  virtual void SetServerRandomName() = 0;
  // The stars page: loads the account first when needed, then opens the page or explains the login.
  virtual void GoToStars() = 0;

  // The account that the web backend made by itself last ("adduserauto"); an empty name before one.
  struct NewAccount {
    std::string username;
    std::string password;
    int id = 0;
  };
  virtual NewAccount AddedAccount() const = 0;
  // Keeps a login on the device: the name among the settings, the password in the protected storage.
  virtual void StoreLogin(const std::string& username, const std::string& password) = 0;
  // Sets the respect of account `id` on the web backend; `finish` runs once the backend has taken it. The routine
  // runs on the component that asks.
  virtual platform::Routine SetUserRespect(int id, std::string password, int respect, std::function<void()> finish) = 0;
};

}  // namespace talvyn
