#pragma once
// The game's two stores of settings. They behave alike but are separate types, so one is never passed where the
// other is meant: a key in both names two different values.

#include "platform/storage/stored_settings.h"

namespace platform {

// Settings and progress: graphics, controls, cars, parts, stars, the account name.
class SettingsStore final : public StoredSettings {
 public:
  using StoredSettings::StoredSettings;
};

// The language, the paint of every car part, the time of day and a few first-run flags.
class PlainSettingsStore final : public StoredSettings {
 public:
  using StoredSettings::StoredSettings;
};

}  // namespace platform
