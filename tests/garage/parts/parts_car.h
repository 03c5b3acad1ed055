#pragma once
// A car as its parts see it: a root with the sound controller and an "Upgradable" child that carries the parts
// holder, a recording stand-in for the part effects and wheel sets, and one child object per part.

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "garage/parts/part_effects.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::test {

// Records every call, as "install x", "revert x", "wheels default" and the like.
class RecordedEffects : public platform::Component, public PartEffects, public WheelFitting {
 public:
  void InstallEffects(Upgradable&, platform::Object& part, Upgrade&) override {
    calls.push_back("install " + part.name());
  }
  void RevertEffects(Upgradable&, platform::Object& part, Upgrade&) override {
    calls.push_back("revert " + part.name());
  }
  void LoadWheelsDefault(Upgradable&) override { calls.push_back("wheels default"); }
  void LoadCarSettings(Upgradable&) override { calls.push_back("placement"); }
  void LoadWheels(Upgradable&) override { calls.push_back("wheels"); }
  std::vector<std::string> calls;
};

struct PartSpec {
  std::string name;
  std::string kind;
};

// One run of the game on a data folder that outlives it, so that a second run sees what the first stored.
class PartsCar {
 public:
  explicit PartsCar(const std::filesystem::path& data, const std::vector<PartSpec>& parts, std::string car = "Uaz")
      : world_(std::make_unique<platform::World>(platform::WorldOptions{.dataFolder = data})), scope_(*world_) {
    platform::Object& root = world_->CreateObject(car);
    sounds = &root.AddComponent<SoundController>();
    platform::Object& holder = world_->CreateObject("Upgradable", &root.transform());
    upgradable = &holder.AddComponent<Upgradable>();
    upgradable->car_name = car;
    effects = &holder.AddComponent<RecordedEffects>();
    for (const PartSpec& spec : parts) Add(spec.name).kind = spec.kind;
  }

  Upgrade& Add(const std::string& name) {
    return world_->CreateObject(name, &upgradable->transform()).AddComponent<Upgrade>();
  }
  Upgrade& Of(const std::string& name) { return *upgradable->transform().Find(name)->object().GetComponent<Upgrade>(); }
  void Install(const std::string& name, bool remotely = false) {
    upgradable->InstallUpgrade(Of(name).object(), remotely);
  }
  void Remove(const std::string& name, bool remotely = false) {
    upgradable->UnistallUpgrade(Of(name).object(), remotely);
  }
  // The names of the installed parts, in child order.
  std::vector<std::string> Installed() const {
    std::vector<std::string> names;
    for (platform::Transform* child : upgradable->transform().children()) {
      const Upgrade* upgrade = child->object().GetComponent<Upgrade>();
      if (upgrade && upgrade->installed) names.push_back(child->object().name());
    }
    return names;
  }
  platform::World& world() { return *world_; }
  platform::SettingsStore& settings() { return world_->settings(); }

  Upgradable* upgradable = nullptr;
  RecordedEffects* effects = nullptr;
  SoundController* sounds = nullptr;

 private:
  std::unique_ptr<platform::World> world_;
  GameScope scope_;
};

}  // namespace talvyn::test
