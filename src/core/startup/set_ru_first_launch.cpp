/*
 * Sets the language only while the stored "first" is 0 or absent, then marks it.
 */
#include "core/startup/set_ru_first_launch.h"

#include "platform/scene/world.h"

namespace talvyn {

void SetRuFirstLaunch::Start() {
  platform::PlainSettingsStore& plain = world().plainSettings();
  if (plain.GetInt("first", 0) != 0) return;
  plain.SetString("Lang", "RU");
  plain.SetInt("first", 1);
}

}  // namespace talvyn
