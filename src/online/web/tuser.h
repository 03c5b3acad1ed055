#pragma once
// The account logged in on this device. The device keeps only its name ("username" in the settings store) and
// its password, which lives in the protected credential storage under "password" and nowhere else; the backend
// sends the account's numbers when asked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class World;
}

namespace talvyn {

class KorServer;
class UserRecord;

class Tuser {
 public:
  enum class TuserStatus { tuDefault = 0, tuLoaded = 1, tuLoading = 2, tuFailedToLoad = 3 };
  using Action = std::function<void()>;
  static constexpr const char* kUsernameKey = "username";
  static constexpr const char* kPasswordKey = "password";

  // `server` may be null (a scene without "WebBackend"): then nothing is ever asked.
  Tuser(platform::World& world, KorServer* server);
  Tuser(const Tuser&) = delete;
  Tuser& operator=(const Tuser&) = delete;

  std::int32_t id = 0;  // above 0 only for an account the backend accepted
  std::int32_t has_image = 0;
  std::int32_t admin = 0;  // status: 0, or 1 to 3
  std::int32_t banned = 0;
  std::int32_t respect = 0;
  std::int32_t oss = 0;
  std::string username;
  std::string password;  // in memory only
  // tuLoaded after any "tuser" reply; tuFailedToLoad when the request failed in transit (no reply at all).
  TuserStatus status = TuserStatus::tuDefault;
  KorServer* server = nullptr;

  // Reads the stored name and password (empty when absent). A password still kept in the settings store by an
  // older version moves into the protected storage.
  void LoadLoginDataFromDevice();
  void SaveLoginDataToDevice();
  // Asks the backend for the account's numbers, then runs `finish`. With an empty name nothing happens at all.
  void GetInfo(Action finish);
  void _getInfoFinish(int id, int has_image, int admin, int banned, int respect, int oss);
  void ShowToUserRecord(UserRecord& row) const;
  // Forgets the account here and on the device.
  void Unlogin();

  // The login kept on the device, for the garage's own steps: both credentials read, stored or cleared together.
  static std::string StoredPassword(platform::World& world);
  static void StoreLogin(platform::World& world, const std::string& name, const std::string& password);
  static void ClearStoredLogin(platform::World& world);

  // Whether the backend accepted the account: loaded with an id above 0.
  bool valid() const { return status == TuserStatus::tuLoaded && id > 0; }

 private:
  platform::World* world_;
  // Outlives nothing: a reply that arrives after this record is gone finds it expired and is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace talvyn
