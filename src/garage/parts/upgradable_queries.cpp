// What the garage's screens ask of a car's parts.

#include "core/helpers/t4.h"
#include "garage/parts/car_hosts.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/math/rounding.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr int kTopLevel = 11;
constexpr int kNotMeasured = -1;
constexpr std::string_view kGarageScene = "garage";

}  // namespace

// A part that was never stored reads as 0 and so counts as not installed.
bool Upgradable::IsInstalled(std::string_view part_name) const {
  return world().settings().GetInt(PartKey(part_name), 0) == 1;
}

// The suffix must match the one InstallUpgrade writes: car "a" and part "b" give "a_bhaspart".
// Removing a part leaves this key alone, so a part once installed by the player stays owned.
bool Upgradable::HasPart(const Upgrade& upgrade) const {
  return world().settings().GetBool(PartKey(upgrade.object().name()) + "haspart", false);
}

// Counts by the parts' run-time flag, not by the store that IsInstalled reads, so the two can
// differ until the stored parts are applied.
int Upgradable::InstalledCount() const {
  int count = 0;
  for (platform::Transform* child : transform().children()) {
    const Upgrade* upgrade = child->object().GetComponent<Upgrade>();
    if (upgrade && upgrade->installed) ++count;
  }
  return count;
}

int Upgradable::PartCount() const {
  int parts = 0;
  for (platform::Transform* child : transform().children()) {
    if (child->object().GetComponent<Upgrade>()) ++parts;
  }
  return parts;
}

// With 7 of 20 parts installed the share is 7 * 11 / 20 = 3.85, which rounds to level 4. A car
// without parts returns early, which avoids a division by zero.
int Upgradable::Getlevel() const {
  const int parts = PartCount();
  if (parts == 0) return 0;
  const float share = static_cast<float>(InstalledCount()) * kTopLevel / static_cast<float>(parts);
  return platform::RoundToInt(share);
}

std::string Upgradable::GetUpgradesList() const {
  std::string list;
  for (platform::Transform* child : transform().children()) {
    const Upgrade* upgrade = child->object().GetComponent<Upgrade>();
    if (upgrade && upgrade->installed) list += "\n" + T4::GetUpgradeTitle(child->object().name(), *this);
  }
  return list.empty() ? T4::LangStr("Full stock", "Полный сток") : list;
}

// Does nothing outside the garage scene, without a hub, or while a room is played inside the
// garage.
void Upgradable::UpdateGarageCarInfo() {
  if (world().sceneName() != kGarageScene) return;
  auto* garage = world().Find<GarageCarPanel>("garage");
  if (!garage || garage->GarageModeNumber() == GarageCarPanel::kOnlineGame) return;
  garage->SetNeedShowCarParams();
  garage->CheckLedInstalled();
}

void Upgradable::SetDynoStatusNotMeasured() {
  if (T4::IsOnline()) return;
  platform::SettingsStore& settings = world().settings();
  for (std::string_view figure : kDynoKeys) {
    // The marker is -1 because 0 could pass for a figure; the four writes share one save.
    settings.SetInt(car_name + std::string(figure), kNotMeasured);
  }
  settings.Save();
}

}  // namespace talvyn
