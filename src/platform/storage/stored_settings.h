#pragma once
// A key-value store kept in memory and in one JSON file (settings_codec.h gives its form). Reading never touches
// the disk; writing happens on a thread of the store's own (settings_writer.h). Main thread only.
//
// Int and bool read as each other (a bool as 0 or 1, an int as true unless 0); a key that holds another kind of
// value reads as the fallback. A damaged file is set aside and the previous good copy is used.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/storage/settings_value.h"

namespace platform {

class SettingsWriter;

class StoredSettings {
 public:
  // An empty path keeps the values in memory only (tests, servers).
  explicit StoredSettings(std::filesystem::path file);
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  Color GetColor(std::string_view key, Color fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string_view value);
  void SetColor(std::string_view key, Color value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Written soon, in the background; never waits.
  void Save();
  // Written now; returns when the write is over (quitting, changing scene, losing focus).
  void Flush();
  // Once a frame: starts the write when a change has waited long enough.
  void Tick();

  // Every value in the file's form, and one set from that form; false (and nothing set) when the text is not one.
  // For the test driver.
  std::string ToJson() const;
  bool SetJson(std::string_view key, std::string_view json);

  const std::filesystem::path& file() const { return file_; }

 protected:
  // Writes what is pending and waits for it.
  ~StoredSettings();

 private:
  const SettingsValue* Find(std::string_view key) const;
  template <class T>
  T GetAs(std::string_view key, T fallback) const;
  void Put(std::string_view key, SettingsValue value);
  void Changed();

  std::filesystem::path file_;
  SettingsMap values_;
  std::unique_ptr<SettingsWriter> writer_;
  // When the oldest change that no write has taken yet was made.
  std::optional<std::chrono::steady_clock::time_point> unsaved_since_;
};

}  // namespace platform
