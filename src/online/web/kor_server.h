#pragma once
// The game's client of the web backend, one for the whole run on the scene object "WebBackend". Each operation
// is a routine: it signs and sends its request, waits across frames for the reply, keeps the result in a public
// field and then hands on, through a completion action or into the garage. Some operations start their routine
// here; others return it for the caller to start on its own component, so that it ends with that component.
//
// The password digest is the only form of a password that leaves the device; neither is ever logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/web/web_request.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace platform {
class HttpTransfer;
struct HttpReply;
}  // namespace platform

namespace talvyn {

class AccountPages;

class KorServer : public platform::Component {
 public:
  using Action = std::function<void()>;
  // Receives the six integers of a "tuser" reply: id, has_image, admin, banned, respect, oss.
  using AccountReceiver = std::function<void(int, int, int, int, int, int)>;
  static constexpr const char* kObjectName = "WebBackend";
  static constexpr int kNoPlace = 99999;             // `userplace` until a reply arrives
  static constexpr int kDefaultAdRate = 50;          // "ARate" when the settings cannot be had
  static constexpr int kCreatedPasswordLength = 10;  // characters of a new account's password

  // --- Results (each written when its reply is handled) ---
  std::string user_exists;   // "userexists2", raw
  std::string login_exists;  // "userlogin", raw
  bool checkedLogin = false;
  int loginfail_count = 0;
  std::string add_user;  // "adduser" and "addroom", raw
  int user_updated = 0;
  int user_deleted = 0;
  int respect_updated = 0;
  int oss_updated = 0;
  int received_respect = 0;
  std::string DisplayText;  // "display" and "rooms", raw
  int userplace = kNoPlace;
  std::int64_t maxid = 0;
  std::string new_user, new_pass;  // "adduserauto"
  int new_user_id = 0;
  int ShowUpdPromo = 0;
  std::string UpdString;
  bool SettingsOK = false;
  // The last "tuser" request failed in transit: its six zeros say nothing about the account.
  bool tuser_failed = false;

  void Awake() override;

  // --- Operations that run on this component ---
  void GetActiveSettings();
  void CheckUserExists(std::string username);
  void AddUser(std::string username, std::string password);
  void UpdateUser(std::string username_old, std::string username_new, std::string password_old,
                  std::string password_new);
  void DeleteUserData(std::string username, std::string password);
  void GetMaxId();
  void GetTUser(std::string username, std::string password, AccountReceiver setid, Action finish);
  void SetUserOss(int id, std::string password, int oss, Action finish);
  void AddRoomOnline(std::string address, int port, std::string room_name, int players, int max_players, int map,
                     std::string room_password, int version);
  void DelRoom(std::string room_name);

  // --- Routines for the caller to start on its own component ---
  platform::Routine PostUserImage(std::string username, std::string password, std::vector<std::uint8_t> png,
                                  Action finish);
  platform::Routine UserExists(std::string username, Action finish);
  platform::Routine UserLoginToKorvanta(std::string username, std::string password, Action finish);
  platform::Routine ieSetUserRespect(int id, std::string password, int respect, Action finish);
  platform::Routine ieSetUserRespect(std::string username, std::string password, int respect, Action finish);
  // `failed` runs instead of `finish` when the request fails, so that the page may ask again.
  platform::Routine DisplayLeaders(int start, Action finish, Action failed = {});
  platform::Routine ieGetUserPlace(int id, Action finish);
  platform::Routine ieAddUserAuto(Action finish);
  platform::Routine ieGetRespect(std::string username, Action finish);
  platform::Routine DisplayRooms(Action first, Action second);

  // --- Settings at start ---
  void ShowActiveVersionInfo();
  void SetDefaultSettings();
  void SetRate();

  // A new password of `length` characters, each drawn from the system's secure random source out of the letters
  // and digits.
  static std::string CreatePassword(int length);
  static bool GetBool(int value) { return value != 0; }
  static int GetInt(bool value) { return value ? 1 : 0; }

  // Garage follow-ups.
  void UserExistsLast();
  void UpdateUserLast();
  void DeleteUserDataLast();
  void AddUserDoLast(const std::string& username, const std::string& password, bool failed);
  void AddRoomDoLast();

 private:
  platform::Routine RunGetActiveSettings();
  platform::Routine RunCheckUserExists(std::string username);
  platform::Routine RunAddUser(std::string username, std::string password);
  platform::Routine RunUpdateUser(std::string username_old, std::string username_new, std::string password_old,
                                  std::string password_new);
  platform::Routine RunDeleteUserData(std::string username, std::string password);
  platform::Routine RunGetMaxId();
  platform::Routine RunGetTUser(std::string username, std::string password, AccountReceiver setid, Action finish);
  platform::Routine RunSetUserOss(int id, std::string password, int oss, Action finish);
  platform::Routine RunAddRoom(std::string address, int port, std::string room_name, int players, int max_players,
                               int map, std::string room_password, int version);
  platform::Routine RunDelRoom(std::string room_name);

  // Posts the form, which carries its digest already, to the endpoint's address.
  std::shared_ptr<platform::HttpTransfer> Post(std::string_view endpoint, WebForm form);
  static void LogFailure(std::string_view endpoint, const platform::HttpReply& reply);
  // The integer of a reply that should be one; nothing (logged) when it is not.
  static std::optional<int> IntegerReply(const platform::HttpReply& reply, std::string_view endpoint);
  // A count that the caller hears of also after a failure: a failed request leaves `field` as it is and goes on,
  // a reply that is no integer stops (false), anything else goes into `field`.
  static bool TakeCount(const platform::HttpReply& reply, std::string_view endpoint, int& field);
  AccountPages* pages() const;
};

}  // namespace talvyn
