#pragma once
// The garage's online side, on the object "garage" beside the hub: the account pages (creating an account,
// logging in, the online page with the player's own row, the account settings, deleting the account's data,
// logging out and the stars page's login check) and the leader page. The hub hands over the commands and
// pages that belong here through GarageOnline; the web backend client calls back into the operations below
// when its replies arrive. The work is split by concern: account_operations.cpp (creation, login, settings,
// deletion), leader_page.cpp (the leader board), room_operations.cpp (the room list, creating, joining and
// entering a room), online_pages.cpp (the hub's interface).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "garage/hub/garage_links.h"
#include "online/room/lobby_utils.h"
#include "online/web/account_pages.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class InputField;
class Object;
class RawImage;
class RectTransform;
class Text;
}  // namespace platform

namespace talvyn {

class garage;
class GameStyleOption;
class KorServer;
class RoomLobby;
class LeadersList;
class Tuser;
class UserRecord;

class OnlinePages : public platform::Component, public GarageOnline, public AccountPages {
 public:
  // Before the hub, so that the saved login is in the record when the hub wakes and asks for it.
  static constexpr int kExecutionOrder = -10;
  static constexpr int kLeaderPageStep = 20;  // places a leader request moves on by
  // The content's vertical position plus the last row's above this (canvas units): the last row is near the
  // visible part, and the next request asks for the next places.
  static constexpr float kLeaderNextPageEdge = -300;

  OnlinePages();
  ~OnlinePages() override;

  void Awake() override;
  void Start() override;

  // --- The hub's interface (online_pages.cpp) ---
  void LoadLoginDataFromDevice() override;
  std::string SavedPassword() const override;
  void GetActiveSettings() override;
  int userId() const override;
  bool userLoaded() const override;
  std::string userName() const override;
  bool ShowUpdPromo() const override;
  std::string UpdString() const override;
  void OnlinePageShown(GarageMode mode) override;
  void OnlineUpdate(GarageMode mode) override;
  void OnlineCommand(std::string_view command) override;
  void GetMaxId() override;
  void LoadRace() override;
  void LoadRoomObjects() override;
  void SetServerRandomName() override;
  void GoToStars() override;
  NewAccount AddedAccount() const override;
  void StoreLogin(const std::string& username, const std::string& password) override;
  platform::Routine SetUserRespect(int id, std::string password, int respect, std::function<void()> finish) override;

  // --- Account operations (account_operations.cpp) ---
  void GetMaxIdAndGoAccCreate();
  void ReceivedMaxId(std::int64_t id) override;
  void SetUsernameResult(const std::string& reply) override;
  void SetUsername();
  void SetUserPassword();
  void SetSrchName();
  void UserAlreadyExists();
  void AddedUserOk() override;
  void OnConnectedAccount();
  void OnConnectedAccountGoToStars();
  void CheckCanSaveUser();
  void SaveAccountSettings();
  void UpdateUser();
  void UpdateUserLast(int flag) override;
  void DeleteUserDataLast(int flag) override;
  void UploadAvatarToServer();
  void UserImagePostComplete() {}
  void ShowHidePassword();   // the settings page's old password
  void ShowHidePassword2();  // the new account's password
  void ShowUsernameHelp();
  void ShowClanNameHelp();
  void UpdateClanLast(int flag);
  // The device's model, name, graphics device and identifier in one text, without "&" or " ".
  std::string GetUniqueIdentifier() const;
  // Forgets the account on this device: both stored credentials and the record.
  void Unlogin();

  // --- Rooms (room_operations.cpp) ---
  static constexpr const char* kRoomClientObject = "TalvynNetworkManager";
  static constexpr float kRoomListPeriod = 10;  // s between two refreshes of the shown room list
  static constexpr float kRoomListWarmUp = 3;   // s of game time before the first periodic refresh
  static constexpr int kExtraSeats = 2;         // a new room's seats: the stored "playerscount" and these
  static constexpr int kLapsStyle = 3;          // the game style that is raced in laps
  void AddedRoomOk() override;
  void RefreshRoomList();
  void UpdateRoomListView();
  void AddRoomRecord(const LobbyUtils::RoomInfo& newRoom);
  void GrayButton(bool isGray);
  void TryGoCreateRoom();
  void ShowOnlineMapButtonSelection();
  void CheckAvialableGameStyleForMap();
  void UpdateGameStyleOptions();
  void ShowCreateRoomError(bool show);
  void CreateRoom();
  void ConnectSelectedRoom();
  void ConnectLockedRoom();
  void CloseSelectedRoom();
  void SwitchToOnlineRoom(const std::string& mapname, bool saveCar);
  // The map of a room's map index, the index held to the list.
  const std::string& MapName(int index) const;
  // The game carries this room map (its race object, which every room map comes with).
  bool RoomMapInGame(const std::string& map) const;
  // The room client (TalvynNetworkManager), looked up each time: the garage scene may be between rooms.
  RoomLobby* VNManager() const;

  // --- Leader page (leader_page.cpp) ---
  void RefreshLeaders();
  void WriteServerTextToLeaders();
  platform::Object* AddLeaderRecord(const std::string& place, const std::string& username, const std::string& points,
                                    int picture_id, int is_admin);
  void GetUserPlace();
  void UpdateUserPlace();

  Tuser& accountUser() override { return user(); }
  Tuser& user();
  garage* hub() const;
  KorServer* server() const;

  // --- Account pages' controls, set by the scene ---
  platform::InputField* mUsername = nullptr;  // the new account's name
  platform::InputField* mPassword = nullptr;  // the new account's password
  platform::Object* btnLogin = nullptr;       // shown while the proposed name is taken
  platform::Object* btnCreateAccount = nullptr;
  platform::Text* lblUsernameResult = nullptr;  // what the name check found
  platform::InputField* inputUsernameOld = nullptr;
  platform::InputField* inputUsernameNew = nullptr;
  platform::InputField* inputPasswordOld = nullptr;
  platform::InputField* inputPasswordNew = nullptr;
  platform::InputField* mSrchUser = nullptr;         // the user search
  platform::Object* lbUpdateUserIcorrect = nullptr;  // the account could not be changed
  platform::Object* SaveAccountParams = nullptr;     // the settings page's save button
  platform::RawImage* userImage = nullptr;           // the settings page's picture
  UserRecord* userRecord = nullptr;                  // the player's own row on the online page
  platform::Object* userPanel = nullptr;             // the panel of that row and the stars
  std::int64_t maxId = 0;                            // the last "maxid" reply
  bool updated_avatar = false;                       // a new picture waits to be uploaded

  // --- Leader page, set by the scene ---
  int LeadersListStartPos = 0;                        // the first place asked for
  std::string LeaderRecordPrefab;                     // the template of one leader row
  platform::RectTransform* ContentLeaders = nullptr;  // the scrolled parent of the rows
  platform::Text* lbUserPlace = nullptr;
  platform::Object* lbLeadersError = nullptr;  // shown while the leader board cannot be had
  LeadersList* usersList = nullptr;            // pages through the leaders' ids by itself
  bool RefreshingLeaders = false;              // a leader request is in flight
  bool loadedLeaders = false;                  // the page has asked during this garage visit

  // --- Room pages, set by the scene ---
  std::vector<std::string> maps;                    // online maps; a room's map is an index into it
  std::vector<GameStyleOption*> gameStyleOptions;   // the create-room page's styles, by style number
  platform::Object* lbLaps = nullptr;               // the laps field, for the laps style only
  platform::Object* btnConnect = nullptr;           // the room list's Connect button
  bool cant_connect = true;                         // Connect is grey: no room is chosen
  platform::Object* RoomListContent = nullptr;      // the parent of the room rows
  std::string RoomListEntryPrefab;                  // the template of one room row
  std::vector<platform::Text*> txtPlayersOnline;    // the players of all listed rooms
  float roomListUpdateLastTime = -kRoomListPeriod;  // s, game clock: the last refresh
  platform::InputField* inputServerName = nullptr;
  platform::InputField* inputRoomPassword = nullptr;
  platform::InputField* inputIpAddress = nullptr;  // where a created room is reached
  platform::InputField* inputPort = nullptr;
  platform::Object* CreateRoomError = nullptr;  // the room could not be opened
  platform::Object* mapButtons = nullptr;       // the parent of the "btn_" + map buttons
  // The locked-room page: the room's name and where its password is typed.
  platform::Text* txtLockedRoom = nullptr;
  std::string lockedRoom;
  platform::InputField* inputLockedPassword = nullptr;
  platform::Object* lbWrongPassword = nullptr;  // the typed password was not the room's

 private:
  void OpenAccountCreate();
  void OpenLogin();
  void OpenAccountSettings();
  void ShowOwnRow();
  bool AccountValid() const;
  void StoreCredentials();
  void Message(std::string en, std::string ru, std::function<void()> doLast = nullptr);
  const std::string& lang() const;
  void OpenHelp(std::string_view page) const;  // a help page of the game's web site
  void JoinChosenRoom();
  void ChoosePlayableMap();
  void ShowRoomPage(GarageMode mode);
  void RoomCommand(std::string_view command);
  // Runs the operation later, when a reply arrives, unless this component is gone by then.
  std::function<void()> Later(void (OnlinePages::*operation)());

  std::unique_ptr<Tuser> user_;
};

}  // namespace talvyn
