#pragma once
// One user row: the own row of the online page, a room player, a row of the leader, clan member and search
// lists. It loads a user's name, status and numbers by name or by id, then the avatar picture, and shows the
// name, the picture and a halo coloured by status; linked name plates follow it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace talvyn {

class UserPlate;

class UserRecord : public platform::Component {
 public:
  enum class UserRecordMode {
    Loaded = 0,
    Stopped = 1,
    LoadingInfo = 2,
    GettingPicture = 3,
    LoadingPictureById = 4,
    LoadingError = 5,
    ShowForBan = 6
  };
  using Action = std::function<void()>;
  static constexpr const char* kDefaultPicture = "GUI/Textures/no_avatar";
  static constexpr const char* kHaloPicture = "GUI/Textures/imgHalo";
  static constexpr int kPictureSize = 80;        // px, the texture a picture is downloaded into
  static constexpr float kFlickerPeriod = 0.5f;  // s, of a row picked in a ban list
  static constexpr float kOutlineWidth = 2;      // canvas units, the name outline of a user with a status

  std::string userImageURL;      // "userimage" (a user by name)
  std::string userInfoURL;       // "userinfo" (a user by id)
  std::string updateUserStatus;  // "updatestatus"
  std::string username;
  UserRecordMode mode = UserRecordMode::Stopped;
  int user_image_id = 0;  // 0: none
  std::vector<platform::Text*> txtUsername;
  platform::RawImage* imgUser = nullptr;
  platform::RawImage* imgHalo = nullptr;
  int is_admin = 0;
  int banned = 0;
  int userid = 0;            // 0: none
  bool custom_load = false;  // the row waits to be told what to load
  int respect = 0;
  bool ShowStarsWhenLoaded = false;
  std::string error_name;
  std::shared_ptr<platform::Texture> tex;
  std::vector<platform::Text*> txtScore;
  float RoomProgress = 0;
  int user_status = 0;  // 0 none, 1 to 3 the status colours
  bool auto_update_status = false;
  platform::Text* outline = nullptr;  // the name whose outline takes the status colour; may be absent
  platform::Handle<platform::Component> autoUpdateAvatar;    // a UserPlate
  platform::Handle<platform::Component> autoUpdateAvatar3D;  // a UserPlate
  bool selected = false;
  float last_flicker_time = 0;  // s, game clock
  bool flickering = false;
  platform::Image* flickerImage = nullptr;
  bool offlinemode = false;  // the row never asks the backend

  void Awake() override;
  void Start() override;
  void Update() override;

  void LoadRecord(int id);
  void LoadRecord(std::string name, Action success, Action failure);
  void LoadRecordSimple(int id, std::string name, const Action& success, const Action& failure);
  void LoadRecordOffline(std::string name, const Action& success, const Action& failure);
  void InvokeLoadRecord(int id);
  void StartGetUserInfoById();
  void SetFromTUser(int id, int has_image, int admin, int banned, int respect, const std::string& name);
  // `plate` carries a UserPlate.
  void SetAutoUpdateAvatar(platform::Component* plate);
  void SetAutoUpdateAvatar3D(platform::Component* plate);
  void SetTxtUserNameTo(const std::string& text);
  void SortSibling();
  void ShowScore(int score);
  void UpdateMyStatusToServer();

 private:
  platform::Routine GetInfoByName(Action success, Action failure);
  platform::Routine GetInfoById();
  platform::Routine DownloadPicture(int picture_id);
  platform::Routine SendStatus(std::string name, std::string password, int status);
  void ShowStatus(int status);
  void SetDefaultTexture();
  void LoadedStep();
  void RefreshPlates();
};

}  // namespace talvyn
