/*
 * Runs a loop on its own thread that takes the waiting snapshot, writes it with the mutex released
 * and puts it back if the write failed and no newer one arrived. Submit, WriteNowAndWait and the
 * destructor only change flags or the snapshot under the mutex and then signal the shared
 * condition variable. Two attempt counters let a waiting caller tell when the attempt it needs is
 * over.
 */
#include "platform/storage/settings_writer.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/settings_codec.h"

namespace platform {

namespace {

constexpr std::chrono::steady_clock::duration kFirstPause = std::chrono::seconds(1);
constexpr std::chrono::steady_clock::duration kLongestPause = std::chrono::seconds(60);

}  // namespace

SettingsWriter::SettingsWriter(std::filesystem::path file)
    : file_(std::move(file)), thread_(&SettingsWriter::Run, this) {}

SettingsWriter::~SettingsWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SettingsWriter::Submit(SettingsMap snapshot) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    unwritten_ = std::move(snapshot);
  }
  changed_.notify_all();
}

void SettingsWriter::WriteNowAndWait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Attempts run one after another: the next one to start takes what is unwritten now.
  std::uint64_t awaited = attempts_started_;
  // With attempt 3 running and a newer snapshot waiting, started is 3 and awaited becomes 4, so
  // the call outlasts both. With nothing waiting, it lasts only until attempt 3 ends, or returns
  // at once when none is running.
  if (unwritten_) {
    urgent_ = true;
    ++awaited;
    changed_.notify_all();
  }
  changed_.wait(lock, [&] { return attempts_done_ >= awaited; });
}

// After a failure the writer pauses, unless asked to write now or stopping.
bool SettingsWriter::ReadyToWrite() const {
  return unwritten_ && (urgent_ || stopping_ || !failing_ || Clock::now() >= retry_at_);
}

void SettingsWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    if (ReadyToWrite()) {
      Write(lock);
      if (stopping_ && unwritten_ && failing_) return;  // the last attempt failed; else a newer snapshot came
    } else if (stopping_ && !unwritten_) {
      return;
    } else if (unwritten_) {
      // Reached only while pausing after a failure, so retry_at_ has been set. An early wake-up
      // does no harm, as the loop checks every condition again.
      changed_.wait_until(lock, retry_at_);
    } else {
      changed_.wait(lock);
    }
  }
}

void SettingsWriter::Write(std::unique_lock<std::mutex>& lock) {
  SettingsMap snapshot = std::move(*unwritten_);
  // A moved-from optional still counts as holding a value, so without the reset the emptied map
  // would look like a new snapshot.
  unwritten_.reset();
  urgent_ = false;
  ++attempts_started_;
  lock.unlock();

  std::string error;
  bool written = WriteFileAtomically(file_, EncodeSettings(snapshot), PreviousCopy::kKeep, error);
  Report(written, error);

  lock.lock();
  // A snapshot submitted during the write is newer and must not be overwritten by the failed one.
  if (!written && !unwritten_) unwritten_ = std::move(snapshot);
  ++attempts_done_;
  // The writer thread and callers of WriteNowAndWait wait on the same condition variable, so all
  // are woken.
  changed_.notify_all();
}

// Runs on the writer's thread only, which alone touches the failure state.
void SettingsWriter::Report(bool written, const std::string& error) {
  if (written) {
    if (failing_) log::Info("settings {} written again", file_.string());
    failing_ = false;
    pause_ = Clock::duration::zero();
    return;
  }
  if (failing_) {
    log::Debug("settings still not written: {}", error);
  } else {
    log::Error("settings not written: {}; the values stay in memory and the write is tried again", error);
  }
  failing_ = true;
  // The first failure doubles zero and is raised to 1 s; further ones give 2, 4, 8, 16, 32 and
  // then 60 s, since 64 is over the limit.
  pause_ = std::clamp(pause_ * 2, kFirstPause, kLongestPause);
  retry_at_ = Clock::now() + pause_;
}

}  // namespace platform
