/*
 * Loads a store's values once, in the constructor, and then serves reads and changes from the map
 * in memory. Each real change passes through Changed, which notes when the oldest unsaved one was
 * made; Tick calls Save once that is long enough ago, and Save hands a copy of the map to the
 * writer thread. Flush also waits for the write attempt. A store without a file has no writer and
 * skips the writing but otherwise works the same.
 */
#include "platform/storage/stored_settings.h"

#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/settings_codec.h"
#include "platform/storage/settings_reads.h"
#include "platform/storage/settings_writer.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// A change waits this long for more before it is written, so a key set every frame costs one write a second.
// With the longest frame (1/3 s) the write still starts within two seconds.
constexpr std::chrono::steady_clock::duration kSaveDelay = std::chrono::seconds(1);

// One file's values; nothing when it is missing, unreadable or damaged. A damaged file is set aside.
std::optional<SettingsMap> LoadFile(const fs::path& file) {
  std::string error;
  std::optional<std::string> text = ReadWholeFile(file, error);
  if (!text) {
    // A failure that comes with no error text is passed over in silence.
    if (!error.empty()) log::Error("settings: {}", error);
    return std::nullopt;
  }
  std::optional<SettingsMap> values = DecodeSettings(*text, file.string());
  if (values) return values;
  std::optional<fs::path> aside = SetFileAside(file, error);
  if (aside) {
    log::Error("settings file {} is damaged; kept as {}", file.string(), aside->string());
  } else {
    log::Error("settings file {} is damaged, and {}", file.string(), error);
  }
  return std::nullopt;
}

// The file, else its previous good copy, else nothing stored yet.
SettingsMap LoadLastGood(const fs::path& file) {
  if (std::optional<SettingsMap> values = LoadFile(file)) return std::move(*values);
  fs::path previous = PreviousCopyPath(file);
  // The previous copy goes through the same loading, so it too is set aside when damaged.
  if (std::optional<SettingsMap> values = LoadFile(previous)) {
    log::Warning("settings: using the previous copy {}", previous.string());
    return std::move(*values);
  }
  return {};
}

// A read, for the recorder of settings_reads.h.
template <class T>
void Observe(const StoredSettings& store, std::string_view key, const T& fallback) {
  // The variant is built only while a recorder lives, which spares ordinary reads the copy.
  if (SettingsReadRecorder::recording()) SettingsReadRecorder::Report(store, key, SettingsValue(fallback));
}

}  // namespace

StoredSettings::StoredSettings(fs::path file) : file_(std::move(file)) {
  // writer_ stays null here, which is why Save and Flush test it.
  if (file_.empty()) return;  // held in memory only
  values_ = LoadLastGood(file_);
  writer_ = std::make_unique<SettingsWriter>(file_);
}

// Save only hands the values over; the wait comes afterwards, when writer_ is destroyed and its
// destructor makes a last attempt and joins the thread.
StoredSettings::~StoredSettings() { Save(); }

// The pointer leads into the map, so it is good only until that key is erased or the map cleared.
// Null means the key is missing.
const SettingsValue* StoredSettings::Find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

template <class T>
T StoredSettings::GetAs(std::string_view key, T fallback) const {
  // get_if accepts a null pointer, so a missing key and a value of another kind both end in the
  // fallback. Kinds must match exactly: a stored float 0.5 read through GetDouble gives the
  // fallback.
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : fallback;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  Observe(*this, key, fallback);
  // Bool has to be handled before GetAs, which would treat it as another kind and return the
  // fallback.
  if (const bool* flag = std::get_if<bool>(Find(key))) return *flag ? 1 : 0;
  return GetAs<int>(key, fallback);
}

bool StoredSettings::GetBool(std::string_view key, bool fallback) const {
  Observe(*this, key, fallback);
  if (const int* number = std::get_if<int>(Find(key))) return *number != 0;
  return GetAs<bool>(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
  Observe(*this, key, fallback);
  return GetAs<float>(key, fallback);
}

double StoredSettings::GetDouble(std::string_view key, double fallback) const {
  Observe(*this, key, fallback);
  return GetAs<double>(key, fallback);
}

Color StoredSettings::GetColor(std::string_view key, Color fallback) const {
  Observe(*this, key, fallback);
  return GetAs<Color>(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
  // Checked here as well as in Observe, so that the fallback is not copied into a string on each
  // ordinary read.
  if (SettingsReadRecorder::recording()) Observe(*this, key, std::string(fallback));
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) { Put(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Put(key, value); }
void StoredSettings::SetDouble(std::string_view key, double value) { Put(key, value); }
void StoredSettings::SetBool(std::string_view key, bool value) { Put(key, value); }
void StoredSettings::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void StoredSettings::SetColor(std::string_view key, Color value) { Put(key, value); }

bool StoredSettings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void StoredSettings::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Changed();
}

void StoredSettings::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  Changed();
}

// Setting what a key already holds is no change: much of the game writes the same value every frame.
void StoredSettings::Put(std::string_view key, SettingsValue value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  Changed();
}

void StoredSettings::Changed() {
  // Only the first change sets the time. If later ones moved it, a key changed every frame would
  // put off the write forever; with changes at 0, 0.5 and 0.9 s, the first Tick from 1 s on saves
  // all three.
  if (!unsaved_since_) unsaved_since_ = std::chrono::steady_clock::now();
}

void StoredSettings::Save() {
  if (!unsaved_since_) return;
  // Submit takes the map by value, so the writer gets its own copy and the main thread can go on
  // changing values_ during the write.
  if (writer_) writer_->Submit(values_);
  // Cleared on handing over, not on success: after a failed write the writer keeps the snapshot
  // and retries by itself.
  unsaved_since_.reset();
}

void StoredSettings::Flush() {
  Save();
  // Called even when Save had nothing to hand over, because an earlier snapshot may still be
  // waiting or being written.
  if (writer_) writer_->WriteNowAndWait();
}

void StoredSettings::Tick() {
  if (unsaved_since_ && std::chrono::steady_clock::now() - *unsaved_since_ >= kSaveDelay) Save();
}

std::string StoredSettings::ToJson() const { return EncodeSettings(values_); }

bool StoredSettings::SetJson(std::string_view key, std::string_view json) {
  std::optional<SettingsValue> value = DecodeSettingsValue(json);
  if (!value) return false;
  // Going through Put replaces a value of any kind, and an equal value schedules no write.
  Put(key, std::move(*value));
  return true;
}

}  // namespace platform
