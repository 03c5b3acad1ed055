#pragma once
// Writes snapshots of a store to its file on a thread of its own, so the frame that asks never waits for the
// disk. A failed write is logged once per run of failures and tried again later with a growing pause; the
// snapshot stays until a write succeeds or a newer one replaces it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/storage/settings_value.h"

namespace platform {

class SettingsWriter {
 public:
  explicit SettingsWriter(std::filesystem::path file);
  // Makes one last attempt at what is still unwritten, then stops.
  ~SettingsWriter();
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;

  // Written soon. Replaces a snapshot that is not being written yet.
  void Submit(SettingsMap snapshot);
  // Writes what is unwritten at once, even while pausing after a failure, and returns when that attempt is over.
  void WriteNowAndWait();

 private:
  using Clock = std::chrono::steady_clock;

  void Run();
  bool ReadyToWrite() const;
  void Write(std::unique_lock<std::mutex>& lock);
  void Report(bool written, const std::string& error);

  const std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<SettingsMap> unwritten_;
  std::uint64_t attempts_started_ = 0;
  std::uint64_t attempts_done_ = 0;
  bool urgent_ = false;
  bool stopping_ = false;
  bool failing_ = false;
  Clock::duration pause_ = Clock::duration::zero();
  Clock::time_point retry_at_;
  std::thread thread_;  // last: starts once everything above is set
};

}  // namespace platform
