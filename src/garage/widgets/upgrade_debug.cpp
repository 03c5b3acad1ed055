/*
 * Polls the `install` switch and passes a change on to the car's Upgradable.
 */
#include "garage/widgets/upgrade_debug.h"

#include "garage/parts/upgradable.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr const char* kPartsHolder = "Upgradable";
}  // namespace

void UpgradeDebug::Update() {
  if (install == last_install) return;
  // Recorded before the lookups, so a change made while the part or the holder is absent is used
  // up, not retried on later frames.
  last_install = install;
  auto* parts = world().Find<Upgradable>(kPartsHolder);
  if (!parts || !upgrade) return;
  if (install) {
    parts->InstallUpgrade(*upgrade, false);
  } else {
    parts->UnistallUpgrade(*upgrade, false);
  }
}

}  // namespace talvyn
