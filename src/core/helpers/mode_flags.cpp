/*
 * Answers questions about the current mode and account from the world's settings store, its build
 * settings and the room's network manager. Nothing is cached, so a changed flag counts from the
 * next call.
 */
#include "core/game/game_scope.h"
#include "core/helpers/room_run_mode.h"
#include "core/helpers/t4.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr std::string_view kOnlineKey = "isOnline";
// Modes that are played offline even when the player last chose online play.
constexpr std::array<std::string_view, 3> kOfflineModeKeys = {"FactoryMode", "DriftMode", "isChamp"};
}  // namespace

bool T4::IsOnline() {
  const platform::SettingsStore& settings = GameScope::World().settings();
  if (!settings.GetBool(kOnlineKey, false)) return false;
  // One set mode flag is enough to make play offline, while the stored online choice stays as it
  // was. It applies again once these flags are cleared.
  for (std::string_view key : kOfflineModeKeys) {
    if (settings.GetBool(key, false)) return false;
  }
  return true;
}

void T4::SetOnline(bool online) { GameScope::World().settings().SetBool(kOnlineKey, online); }

bool T4::IsServerOnly() {
  const auto* manager = GameScope::World().Find<RoomRunMode>("TalvynNetworkManager");
  return manager != nullptr && manager->IsServerOnly();
}

bool T4::GetOption(std::string_view key, int fallback) {
  return GameScope::World().settings().GetInt(key, fallback) != 0;
}

bool T4::IsMyID(int user_id) { return GameScope::World().build().privileged.IsPrivilegedId(user_id); }

// With no stored user name the empty name is checked against the privileged ones.
bool T4::IsMyAcc() { return IsMyAcc(GameScope::World().settings().GetString("username", "")); }

bool T4::IsMyAcc(std::string_view account_name) {
  return GameScope::World().build().privileged.IsPrivilegedName(account_name);
}

}  // namespace talvyn
