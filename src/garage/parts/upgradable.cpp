// Installing and removing a car's parts, with the player's stored state.

#include "garage/parts/upgradable.h"

#include "garage/parts/part_effects.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

constexpr int kStoredInstalled = 1, kStoredRemoved = 0;
constexpr std::string_view kOwnedSuffix = "haspart";

}  // namespace

// A name that matches no installed sibling removes nothing.
void Upgradable::RemoveInstalled(const std::vector<std::string>& names, bool remotely) {
  for (const std::string& name : names) {
    for (platform::Transform* child : transform().children()) {
      Upgrade* upgrade = child->object().GetComponent<Upgrade>();
      if (child->object().name() != name || !upgrade || !upgrade->installed) continue;
      UnistallUpgrade(child->object(), remotely);
      upgrade->installed = false;
    }
  }
}

std::string Upgradable::PartKey(std::string_view part_name) const { return car_name + "_" + std::string(part_name); }

void Upgradable::InstallUpgrade(platform::Object& part, bool remotely) {
  Upgrade* upgrade = part.GetComponent<Upgrade>();
  if (!upgrade) return;
  if (!remotely) {
    UninstallUpgradesKind(upgrade->kind, part.name());
    platform::SettingsStore& settings = world().settings();
    settings.SetBool(PartKey(part.name()) + std::string(kOwnedSuffix), true);
    settings.SetInt(PartKey(part.name()), kStoredInstalled);
    settings.Save();
  }
  // A part that is on already keeps its effects applied once.
  if (upgrade->installed) return;
  RemoveInstalled(upgrade->deleteList, remotely);
  if (auto* effects = GetComponent<PartEffects>()) effects->InstallEffects(*this, part, *upgrade);
  SetSoundFlags(part.name(), true);
  upgrade->installed = true;
}

void Upgradable::UnistallUpgrade(platform::Object& part, bool remotely) {
  Upgrade* upgrade = part.GetComponent<Upgrade>();
  if (!upgrade || !upgrade->installed) return;
  if (!remotely) {
    world().settings().SetInt(PartKey(part.name()), kStoredRemoved);
    world().settings().Save();
  }
  // Cleared before the linked parts go, so that parts linked to each other stop.
  upgrade->installed = false;
  RemoveInstalled(upgrade->linkedParts, remotely);
  if (auto* effects = GetComponent<PartEffects>()) effects->RevertEffects(*this, part, *upgrade);
  SetSoundFlags(part.name(), false);
}

// Judged by the stored state: a part stored as installed but not applied yet keeps its stored 1.
void Upgradable::UninstallUpgradesKind(std::string_view kind, std::string_view excluded) {
  for (platform::Transform* child : transform().children()) {
    platform::Object& part = child->object();
    const Upgrade* upgrade = part.GetComponent<Upgrade>();
    if (!upgrade || part.name() == excluded || upgrade->kind != kind || !IsInstalled(part.name())) continue;
    UnistallUpgrade(part, false);
  }
}

void Upgradable::SetSoundFlags(std::string_view part_name, bool on) {
  const platform::Transform* root_transform = transform().parent();
  if (!root_transform) return;
  auto* sounds = root_transform->object().GetComponent<SoundController>();
  if (!sounds) return;
  if (part_name.find("turbo") != std::string_view::npos) sounds->hasTurbo = on;
  if (part_name.find("dudki") != std::string_view::npos) sounds->hasDrossels = on;
}

}  // namespace talvyn
