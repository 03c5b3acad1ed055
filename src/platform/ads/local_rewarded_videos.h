#pragma once
// A provider that needs no network: its "video" is a short placeholder that the interface draws from
// showing() and that the player watches (Watch() with the time that passed) or closes. It loads at once, can
// be told to fail, and reports from its own thread like a real provider.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/ads/rewarded_videos.h"

namespace platform {

struct PlaceholderVideo {
  float length = 5;   // s
  float watched = 0;  // s
  float progress() const { return length > 0 ? watched / length : 1; }
};

class LocalRewardedVideos : public RewardedVideos {
 public:
  explicit LocalRewardedVideos(float video_seconds = 5);
  ~LocalRewardedVideos() override;

  void SetAutoCache(bool on) override;
  void SetReports(std::shared_ptr<RewardedVideoReports> reports) override;
  void SetLoadedReportForPrecache(bool on) override;
  void Initialize(const std::string& app_key) override;
  void Cache() override;
  bool IsLoaded() const override;
  void SetMutedWhenCallsMuted(bool muted) override;
  void Show() override;

  // --- The player and the screen ---
  // The video on screen, if one is.
  std::optional<PlaceholderVideo> showing() const;
  // Plays on by this long; reaching the end reports the finish and closes the video.
  void Watch(float seconds);
  // Closes the video where it stands; no reward unless it was watched to the end.
  void Close();
  void Click();

  // --- Making it misbehave, for tests and trying the game out ---
  void FailNextLoads(int count);
  // The loaded video goes stale and may not be shown.
  void ExpireLoaded();

  // Waits until every report asked for so far has been sent.
  void Drain();

 private:
  using Task = std::function<void(RewardedVideoReports&)>;

  void Post(Task task);         // under the lock
  void Load();                  // under the lock
  void EndShow(bool finished);  // under the lock
  void Run();

  const float video_seconds_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, drained_;
  std::deque<Task> tasks_;
  bool busy_ = false;  // the thread is sending a report
  bool quit_ = false;

  std::shared_ptr<RewardedVideoReports> reports_;
  bool auto_cache_ = true;
  bool initialized_ = false;
  bool loaded_ = false;
  int loads_to_fail_ = 0;
  std::optional<PlaceholderVideo> showing_;
  std::thread thread_;  // started by the first report
};

}  // namespace platform
