#pragma once
// What the endpoints work with: the stores, the room list, the password hasher and its throttle, the settings.

#include "backend/config.h"
#include "backend/http/endpoint.h"
#include "backend/http/router.h"
#include "backend/room_list.h"
#include "backend/security/login_throttle.h"
#include "backend/security/password_hash.h"
#include "backend/store/accounts.h"
#include "backend/store/clans.h"
#include "backend/store/database.h"

namespace backend {

struct Services {
  const BackendConfig& config;
  Database& database;
  AccountStore& accounts;
  ClanStore& clans;
  RoomList& rooms;
  PasswordHasher& hasher;
  LoginThrottle& throttle;
};

// The endpoint groups, each in its own file.
std::vector<Endpoint> AccountEndpoints(Services& services);
std::vector<Endpoint> UserEndpoints(Services& services);
std::vector<Endpoint> PictureEndpoints(Services& services);
std::vector<Endpoint> ClanEndpoints(Services& services);
std::vector<Endpoint> RoomEndpoints(Services& services);
// The plain GETs: the pictures and the settings document.
void AddPictureDownloads(Router& router, Services& services);
void AddSettingsDocument(Router& router, Services& services);

}  // namespace backend
