/*
 * Keeps the one live recorder in a static pointer that the constructor sets and the destructor
 * clears; Report passes a read to its observer, or does nothing when the pointer is null.
 */
#include "platform/storage/settings_reads.h"

#include <cassert>

namespace platform {

SettingsReadRecorder* SettingsReadRecorder::current_ = nullptr;

SettingsReadRecorder::SettingsReadRecorder(Observer observer) : observer_(std::move(observer)) {
  assert(!current_ && "one recorder at a time");
  current_ = this;
}

SettingsReadRecorder::~SettingsReadRecorder() { current_ = nullptr; }

void SettingsReadRecorder::Report(const StoredSettings& store, std::string_view key, const SettingsValue& fallback) {
  if (current_) current_->observer_(store, key, fallback);
}

}  // namespace platform
