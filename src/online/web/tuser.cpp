#include "online/web/tuser.h"

#include "online/web/kor_server.h"
#include "online/web/user_record.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/storage/credentials.h"

namespace talvyn {

Tuser::Tuser(platform::World& world, KorServer* server) : server(server), world_(&world) {}

std::string Tuser::StoredPassword(platform::World& world) {
  platform::CredentialStore& secrets = world.credentials();
  if (std::optional<std::string> kept = secrets.Load(kPasswordKey)) return *kept;
  // An older version kept the password among the settings: it moves to the protected storage.
  platform::SettingsStore& settings = world.settings();
  if (!settings.HasKey(kPasswordKey)) return {};
  std::string password = settings.GetString(kPasswordKey, "");
  if (secrets.Save(kPasswordKey, password)) {
    settings.DeleteKey(kPasswordKey);
    settings.Save();
  } else {
    platform::log::Warning("the saved password could not move to the protected storage");
  }
  return password;
}

void Tuser::StoreLogin(platform::World& world, const std::string& name, const std::string& password) {
  world.settings().SetString(kUsernameKey, name);
  if (!world.credentials().Save(kPasswordKey, password)) {
    platform::log::Warning("the account's password could not be stored");
  }
}

void Tuser::ClearStoredLogin(platform::World& world) {
  world.settings().DeleteKey(kUsernameKey);
  world.settings().DeleteKey(kPasswordKey);
  world.credentials().Delete(kPasswordKey);
}

void Tuser::LoadLoginDataFromDevice() {
  username = world_->settings().GetString(kUsernameKey, "");
  password = StoredPassword(*world_);
}

void Tuser::SaveLoginDataToDevice() { StoreLogin(*world_, username, password); }

void Tuser::GetInfo(Action finish) {
  if (username.empty() || !server) return;
  const std::weak_ptr<int> alive = alive_;
  KorServer::AccountReceiver receive = [this, alive](int new_id, int image, int status_value, int ban,
                                                     int respect_value, int oss_value) {
    if (alive.expired()) return;
    _getInfoFinish(new_id, image, status_value, ban, respect_value, oss_value);
    // No reply at all is not a refused account: the caller can tell the two apart.
    if (server->tuser_failed) status = TuserStatus::tuFailedToLoad;
  };
  Action then = [alive, finish = std::move(finish)] {
    if (!alive.expired() && finish) finish();
  };
  server->GetTUser(username, password, std::move(receive), std::move(then));
}

void Tuser::_getInfoFinish(int new_id, int image, int status_value, int ban, int respect_value, int oss_value) {
  id = new_id;
  has_image = image;
  admin = status_value;
  banned = ban;
  respect = respect_value;
  oss = oss_value;
  status = TuserStatus::tuLoaded;
}

void Tuser::ShowToUserRecord(UserRecord& row) const {
  row.SetFromTUser(id, has_image, admin, banned, respect, username);
}

void Tuser::Unlogin() {
  id = has_image = admin = banned = respect = oss = 0;
  status = TuserStatus::tuDefault;
  username.clear();
  password.clear();
  ClearStoredLogin(*world_);
}

}  // namespace talvyn
