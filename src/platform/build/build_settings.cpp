/*
 * Fills in a complete set of development values first, then lays the environment over the three
 * digest constants, so a run with no variables set still signs requests with something. The
 * privileged lookups are plain searches through short arrays. They rule out the "none" entries
 * before comparing.
 */
#include "platform/build/build_settings.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

BuildSettings DevelopmentDefaults() {
  BuildSettings settings;
  settings.version = "1.0";
  settings.installer = "development build";
  settings.backend_address = "https://localhost:8443";
  settings.digest = {
      .prefix = "TalvynDevelopment_Prefix00001",
      .client_key = "TalvynDevClientKey0001",
      .new_id_token = "TalvynDevelopment_NewIdToken00000000000000000000001",
  };
  // A development key: the local advertising provider takes any key that is not empty.
  settings.ads_app_key = "0123456789abcdef0123456789abcdef0123456789abcdef";
  return settings;
}

// A variable set to nothing counts as unset: an empty TALVYN_CLIENT_KEY keeps the default instead
// of blanking the key.
void Override(std::string& value, const char* variable) {
  const char* text = std::getenv(variable);
  if (text != nullptr && *text != '\0') value = text;
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool PrivilegedAccounts::IsPrivilegedName(std::string_view name) const {
  // Slots left unfilled hold empty strings, so without the first test an empty name would match
  // one.
  return !name.empty() && Contains(names, name);
}

bool PrivilegedAccounts::IsPrivilegedId(int id) const { return id > 0 && Contains(ids, id); }

BuildSettings LoadBuildSettings() {
  BuildSettings settings = DevelopmentDefaults();
  Override(settings.digest.prefix, "TALVYN_DIGEST_PREFIX");
  Override(settings.digest.client_key, "TALVYN_CLIENT_KEY");
  Override(settings.digest.new_id_token, "TALVYN_NEW_ID_TOKEN");
  return settings;
}

}  // namespace platform
