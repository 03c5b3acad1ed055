/*
 * Stands in for an ad network by keeping the loaded video, the one showing and a queue of reports
 * under one mutex. Calls change that state at once and queue what happened; a single thread then
 * sends the reports in order with the mutex released. A show uses up the loaded video, and its end
 * asks for the next one while auto-caching is on.
 */
#include "platform/ads/local_rewarded_videos.h"

#include "platform/log/log.h"

namespace platform {

LocalRewardedVideos::LocalRewardedVideos(float video_seconds) : video_seconds_(video_seconds) {}

// Reports still queued are dropped, since Run() checks quit_ before it takes a task. The mutex is
// released before the join because the thread needs it to see quit_.
LocalRewardedVideos::~LocalRewardedVideos() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void LocalRewardedVideos::SetAutoCache(bool on) {
  std::lock_guard lock(mutex_);
  auto_cache_ = on;
}

void LocalRewardedVideos::SetReports(std::shared_ptr<RewardedVideoReports> reports) {
  std::lock_guard lock(mutex_);
  reports_ = std::move(reports);
}

// Nothing is ever loaded ahead of time here, and nothing plays sound that a call could mute.
void LocalRewardedVideos::SetLoadedReportForPrecache(bool /*on*/) {}
void LocalRewardedVideos::SetMutedWhenCallsMuted(bool /*muted*/) {}

void LocalRewardedVideos::Initialize(const std::string& app_key) {
  std::lock_guard lock(mutex_);
  initialized_ = !app_key.empty();
  if (!initialized_) log::Warning("rewarded videos: no application key");
  // Captured by value: the task runs later without the mutex, when initialized_ may have changed.
  Post([ok = initialized_](RewardedVideoReports& r) { r.OnInitialized(ok); });
  if (initialized_ && auto_cache_) Load();
}

void LocalRewardedVideos::Cache() {
  std::lock_guard lock(mutex_);
  Load();
}

// After FailNextLoads(2) the next two loads fail and the third can succeed. A failed load also
// clears a video already loaded.
void LocalRewardedVideos::Load() {
  if (!initialized_ || loads_to_fail_ > 0) {
    if (loads_to_fail_ > 0) --loads_to_fail_;
    loaded_ = false;
    Post([](RewardedVideoReports& r) { r.OnFailedToLoad(); });
    return;
  }
  if (loaded_) return;
  loaded_ = true;
  Post([](RewardedVideoReports& r) { r.OnLoaded(false); });
}

bool LocalRewardedVideos::IsLoaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

void LocalRewardedVideos::Show() {
  std::lock_guard lock(mutex_);
  if (!loaded_ || showing_) {
    Post([](RewardedVideoReports& r) { r.OnShowFailed(); });
    return;
  }
  loaded_ = false;
  showing_ = PlaceholderVideo{.length = video_seconds_};
  Post([](RewardedVideoReports& r) { r.OnShown(); });
}

std::optional<PlaceholderVideo> LocalRewardedVideos::showing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

void LocalRewardedVideos::Watch(float seconds) {
  std::lock_guard lock(mutex_);
  if (!showing_) return;
  // With a 5 s video, Watch(3) and then Watch(4) give min(5, 7) = 5, which ends the show as
  // finished.
  showing_->watched = std::min(showing_->length, showing_->watched + seconds);
  if (showing_->watched >= showing_->length) EndShow(true);
}

void LocalRewardedVideos::Close() {
  std::lock_guard lock(mutex_);
  if (showing_) EndShow(showing_->watched >= showing_->length);
}

// The finish is queued before the close, and the next load's report after both.
void LocalRewardedVideos::EndShow(bool finished) {
  showing_.reset();
  if (finished) Post([](RewardedVideoReports& r) { r.OnFinished(); });
  Post([finished](RewardedVideoReports& r) { r.OnClosed(finished); });
  if (auto_cache_) Load();
}

void LocalRewardedVideos::Click() {
  std::lock_guard lock(mutex_);
  if (showing_) Post([](RewardedVideoReports& r) { r.OnClicked(); });
}

void LocalRewardedVideos::FailNextLoads(int count) {
  std::lock_guard lock(mutex_);
  loads_to_fail_ = count;
}

void LocalRewardedVideos::ExpireLoaded() {
  std::lock_guard lock(mutex_);
  if (!loaded_) return;
  loaded_ = false;
  Post([](RewardedVideoReports& r) { r.OnExpired(); });
}

void LocalRewardedVideos::Drain() {
  std::unique_lock lock(mutex_);
  // The report being sent has already left the queue, so busy_ must be checked too. Calling this
  // from a receiver would wait for itself.
  drained_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void LocalRewardedVideos::Post(Task task) {
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });  // a world that never shows ads needs none
  tasks_.push_back(std::move(task));
  wake_.notify_one();
}

void LocalRewardedVideos::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return quit_ || !tasks_.empty(); });
    if (quit_) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // The copy keeps this receiver alive through the call even if SetReports() replaces it
    // meanwhile.
    std::shared_ptr<RewardedVideoReports> reports = reports_;
    busy_ = true;
    lock.unlock();  // a receiver may call back in
    if (reports) task(*reports);
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) drained_.notify_all();
  }
}

}  // namespace platform
