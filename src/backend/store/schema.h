#pragma once
// The backend's tables, made when the database is new; the settings document's rows start at its defaults.

#include <string_view>

#include "backend/store/database.h"

namespace backend {

struct SettingsDefaults {
  int active_version = 0;  // the game's version times 100
  int ad_rate = 50;
  int show_update_promo = 0;
  std::string_view update_address;
};

void CreateSchema(Database& database, const SettingsDefaults& defaults);

}  // namespace backend
