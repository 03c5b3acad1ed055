#pragma once
// The advertising provider's interface for rewarded videos. Calls come from the main thread; reports come on
// the provider's own thread, so a receiver only hands them on (to the world's main-thread dispatcher).

#include <memory>
#include <string>

namespace platform {

class RewardedVideoReports {
 public:
  virtual ~RewardedVideoReports() = default;
  virtual void OnInitialized(bool succeeded) = 0;
  virtual void OnLoaded(bool precache) = 0;
  virtual void OnFailedToLoad() = 0;
  virtual void OnShown() = 0;
  virtual void OnShowFailed() = 0;
  virtual void OnFinished() = 0;  // watched to the end: the reward is earned
  virtual void OnClosed(bool finished) = 0;
  virtual void OnExpired() = 0;  // the loaded video may no longer be shown
  virtual void OnClicked() = 0;
};

class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;

  // Loading a new video by itself after start-up and after each show (on until switched off).
  virtual void SetAutoCache(bool on) = 0;
  // The receiver of all reports, kept until replaced.
  virtual void SetReports(std::shared_ptr<RewardedVideoReports> reports) = 0;
  // Whether a video loaded ahead of time as a precache is reported as loaded.
  virtual void SetLoadedReportForPrecache(bool on) = 0;
  virtual void Initialize(const std::string& app_key) = 0;
  // Asks for a video to be loaded.
  virtual void Cache() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void SetMutedWhenCallsMuted(bool muted) = 0;
  virtual void Show() = 0;
};

}  // namespace platform
