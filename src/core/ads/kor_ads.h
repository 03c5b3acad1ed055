#pragma once
// The game's rewarded-video service, one for the whole run on the object "KorAds". A caller leaves a reward
// action and asks for a video; the action runs on the main thread once the provider reports the video watched
// to the end. The provider reports on its own thread, so every report is only queued for the main thread.

#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace platform {
class RewardedVideos;
}

namespace talvyn {

class KorAds : public platform::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kObjectName = "KorAds";

  Action doLast;
  bool rewardedStatus = false;  // a video is loaded and ready
  int failed_count = 0;         // load and show failures of this run
  float failtime = 0;           // s, game clock
  int user_status = 0;
  int ARate = 0;
  int started_time = 0;

  void Awake() override;
  void Start() override;

  // Keeps `action` as the reward and shows a video when one is loaded; ask RewardedIsLoaded first.
  void StartTask(Action action);
  void ShowRewarded();
  bool RewardedIsLoaded();
  void TaskCompleted();
  // Asks for the next video unless one is ready or loaded, or the provider has failed twice this run.
  void UpdateRewardedStatus();

 private:
  class Reports;

  // Main-thread steps of the provider's reports.
  void OnLoaded();
  void OnFailedToLoad();
  void OnClosedEarly();
  void OnExpired();
  void OnClicked();
  void OnShowFailed();

  platform::RewardedVideos& ads();
  float now() const;
  bool IsPrivilegedDevice() const;

  std::shared_ptr<Reports> reports_;
};

}  // namespace talvyn
