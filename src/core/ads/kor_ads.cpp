#include "core/ads/kor_ads.h"

#include "core/ads/logged_in_account.h"
#include "platform/ads/rewarded_videos.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr const char* kUserStatusKey = "user_status";
constexpr const char* kAdRateKey = "ARate";
constexpr int kDefaultAdRate = 50;
constexpr const char* kLastShownKey = "LAT";
constexpr const char* kGarageObject = "garage";
constexpr int kPrivilegedStatus = 1;
constexpr int kFailuresBeforeNoRequests = 1;  // requests stop after the second failure
constexpr int kFailuresKeepingReward = 2;     // the third failure drops the reward action
}  // namespace

// Receives the provider's reports on its thread and only queues their steps for the main thread. The steps of
// the initialisation and of a shown or watched video need no component and are made once; the others are bound
// to the component and do nothing once it is gone.
class KorAds::Reports : public platform::RewardedVideoReports {
 public:
  explicit Reports(KorAds& ads)
      : dispatcher_(ads.world().dispatcher()),
        on_initialized_([&world = ads.world()] { world.ads().Cache(); }),
        on_shown_([&time = ads.world().time()] { platform::log::Info("{}: OnRewardedVideoShown", time.time); }),
        on_closed_([&time = ads.world().time()] { platform::log::Info("{}: OnRewardedVideoClosed", time.time); }),
        ads_(ads) {}

  void OnInitialized(bool) override { dispatcher_.Enqueue(on_initialized_); }
  void OnLoaded(bool) override { dispatcher_.Enqueue(Step<&KorAds::OnLoaded>()); }
  void OnFailedToLoad() override { dispatcher_.Enqueue(Step<&KorAds::OnFailedToLoad>()); }
  void OnShown() override { dispatcher_.Enqueue(on_shown_); }
  void OnShowFailed() override { dispatcher_.Enqueue(Step<&KorAds::OnShowFailed>()); }
  void OnFinished() override { dispatcher_.Enqueue(Step<&KorAds::TaskCompleted>()); }
  void OnClosed(bool finished) override {
    if (finished) {
      dispatcher_.Enqueue(on_closed_);
    } else {
      dispatcher_.Enqueue(Step<&KorAds::OnClosedEarly>());
    }
  }
  void OnExpired() override { dispatcher_.Enqueue(Step<&KorAds::OnExpired>()); }
  void OnClicked() override { dispatcher_.Enqueue(Step<&KorAds::OnClicked>()); }

 private:
  // The handle is only copied on the provider's thread; whether the component still lives is asked when the
  // step runs on the main thread.
  template <void (KorAds::*step)()>
  std::function<void()> Step() const {
    return [target = ads_] {
      if (KorAds* alive = target.get()) (alive->*step)();
    };
  }

  platform::MainThreadDispatcher& dispatcher_;
  const std::function<void()> on_initialized_, on_shown_, on_closed_;
  const platform::Handle<KorAds> ads_;
};

platform::RewardedVideos& KorAds::ads() { return world().ads(); }

float KorAds::now() const { return static_cast<float>(world().time().time); }

void KorAds::Awake() {
  failed_count = 0;
  if (world().FindObjectsOfType<KorAds>(true).size() > 1) {
    world().DestroyImmediate(object());
    return;
  }
  world().KeepAcrossScenes(object());
  user_status = world().settings().GetInt(kUserStatusKey, 0);
  ARate = world().settings().GetInt(kAdRateKey, kDefaultAdRate);
}

bool KorAds::IsPrivilegedDevice() const {
  const auto* garage = world().Find<LoggedInAccount>(kGarageObject);
  const std::string& privileged = world().build().privileged.names[0];
  return garage && !privileged.empty() && garage->loggedInAccountName() == privileged;
}

void KorAds::Start() {
  if (IsPrivilegedDevice()) user_status = kPrivilegedStatus;
  ++started_time;
  reports_ = std::make_shared<Reports>(*this);
  platform::RewardedVideos& videos = ads();
  videos.SetAutoCache(false);
  videos.SetReports(reports_);
  videos.SetLoadedReportForPrecache(false);
  videos.Initialize(world().build().ads_app_key);
}

void KorAds::StartTask(Action action) {
  platform::log::Info("{}: StartTask()", now());
  doLast = std::move(action);
  if (RewardedIsLoaded()) ShowRewarded();
}

void KorAds::ShowRewarded() {
  platform::log::Info("{}: ShowRewarded()", now());
  ads().SetMutedWhenCallsMuted(false);
  ads().Show();
  world().settings().SetFloat(kLastShownKey, now());
}

bool KorAds::RewardedIsLoaded() { return ads().IsLoaded(); }

// The reward is spent once it has run, so a second finish report grants nothing more.
void KorAds::TaskCompleted() {
  platform::log::Info("{}: TaskCompleted", now());
  if (Action reward = std::exchange(doLast, nullptr)) reward();
  rewardedStatus = false;
  UpdateRewardedStatus();
}

void KorAds::UpdateRewardedStatus() {
  if (!rewardedStatus && failed_count <= kFailuresBeforeNoRequests && !ads().IsLoaded()) ads().Cache();
}

// Only a video that the provider confirms as loaded counts; a report of one it no longer holds changes nothing.
void KorAds::OnLoaded() {
  if (!ads().IsLoaded()) return;
  rewardedStatus = true;
  UpdateRewardedStatus();
}

void KorAds::OnFailedToLoad() {
  platform::log::Info("OnRewardedVideoFailedToLoad");
  failtime = now();
  rewardedStatus = false;
  ++failed_count;
  UpdateRewardedStatus();
  if (failed_count > kFailuresKeepingReward) doLast = nullptr;
}

// A video closed before its end earns nothing; the next one is asked for as after a finished one, which the
// finish report already did.
void KorAds::OnClosedEarly() {
  platform::log::Info("{}: OnRewardedVideoClosed before its end", now());
  rewardedStatus = ads().IsLoaded();
  UpdateRewardedStatus();
}

void KorAds::OnExpired() {
  platform::log::Info("OnRewardedVideoExpired");
  rewardedStatus = false;
  UpdateRewardedStatus();
}

void KorAds::OnClicked() {
  platform::log::Info("{}: OnRewardedVideoClicked", now());
  rewardedStatus = false;
  UpdateRewardedStatus();
}

void KorAds::OnShowFailed() {
  platform::log::Info("OnRewardedVideoShowFailed");
  rewardedStatus = false;
  ++failed_count;
  UpdateRewardedStatus();
}

}  // namespace talvyn
