#pragma once
// Who reads which setting: while a recorder lives, every value read from any store is reported to it, with the
// fallback its reader gave (which says the kind of value it wants). For tests that list what the game reads;
// one recorder at a time, on the main thread.

#include <functional>
#include <string_view>

#include "platform/storage/settings_value.h"

namespace platform {

class StoredSettings;

class SettingsReadRecorder {
 public:
  using Observer =
      std::function<void(const StoredSettings& store, std::string_view key, const SettingsValue& fallback)>;
  explicit SettingsReadRecorder(Observer observer);
  ~SettingsReadRecorder();
  SettingsReadRecorder(const SettingsReadRecorder&) = delete;
  SettingsReadRecorder& operator=(const SettingsReadRecorder&) = delete;

  // The recorder's observer, with the value read; nothing while there is no recorder.
  static void Report(const StoredSettings& store, std::string_view key, const SettingsValue& fallback);
  static bool recording() { return current_ != nullptr; }

 private:
  Observer observer_;
  static SettingsReadRecorder* current_;
};

}  // namespace platform
