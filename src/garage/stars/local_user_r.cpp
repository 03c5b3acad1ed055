/*
 * Keeps the star balance as a read, add and write of one stored settings integer, which counts as
 * 0 while its key is absent.
 */
#include "garage/stars/local_user_r.h"

#include "core/game/game_scope.h"
#include "platform/scene/world.h"

namespace talvyn {
namespace {

constexpr const char* kBalanceKey = "offline_stars";

platform::SettingsStore& Store() { return GameScope::World().settings(); }

}  // namespace

int LocalUserR::GetR() { return Store().GetInt(kBalanceKey, 0); }

void LocalUserR::UpdateR(int d) { Store().SetInt(kBalanceKey, GetR() + d); }

void LocalUserR::Fish() { Store().SetInt(kBalanceKey, 0); }

}  // namespace talvyn
