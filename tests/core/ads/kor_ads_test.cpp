#include "core/ads/kor_ads.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/ads/video_screen.h"
#include "core/helpers/game_fixture.h"
#include "platform/ads/local_rewarded_videos.h"
#include "platform/scene/object.h"

namespace talvyn::testing {
namespace {

class KorAdsTest : public GameTest {
 protected:
  static constexpr float kVideoSeconds = 5;  // s

  KorAdsTest() {
    auto provider = std::make_unique<platform::LocalRewardedVideos>(kVideoSeconds);
    videos = provider.get();
    world.SetAds(std::move(provider));
    world.resources().AddScene("garage", [](platform::World& w) { w.CreateObject("KorAds").AddComponent<KorAds>(); });
  }

  KorAds& Make() { return world.CreateObject("KorAds").AddComponent<KorAds>(); }
  // Lets the provider's reports reach the main thread and their follow-ups run.
  void Settle() {
    for (int round = 0; round < 4; ++round) {
      videos->Drain();
      world.RunFrame(0.02f);
    }
  }
  KorAds::Action Reward() {
    return [this] { reward_threads.push_back(std::this_thread::get_id()); };
  }

  platform::LocalRewardedVideos* videos = nullptr;
  std::vector<std::thread::id> reward_threads;
};

TEST_F(KorAdsTest, ARewardRunsOnceOnTheMainThreadAndOnlyAfterAClipWatchedToTheEnd) {
  KorAds& ads = Make();
  Settle();
  ASSERT_TRUE(ads.rewardedStatus);
  ASSERT_TRUE(ads.RewardedIsLoaded());

  // Closed half-way: no reward, and the next video is asked for.
  ads.StartTask(Reward());
  ASSERT_TRUE(videos->showing().has_value());
  videos->Watch(kVideoSeconds / 2);
  videos->Close();
  Settle();
  EXPECT_TRUE(reward_threads.empty());
  EXPECT_TRUE(ads.rewardedStatus);

  ads.StartTask(Reward());
  videos->Watch(kVideoSeconds);
  videos->Drain();  // the finish has been reported, but only to the provider's thread
  EXPECT_TRUE(reward_threads.empty());
  Settle();
  ASSERT_EQ(reward_threads.size(), 1u);
  EXPECT_EQ(reward_threads[0], std::this_thread::get_id());
  EXPECT_TRUE(ads.RewardedIsLoaded());
  EXPECT_GT(settings().GetFloat("LAT", -1), 0);

  // Another clip shown without a new task grants nothing: the reward was spent.
  ads.ShowRewarded();
  videos->Watch(kVideoSeconds);
  Settle();
  EXPECT_EQ(reward_threads.size(), 1u);
}

// The local provider's card: it shows while the video plays, the video plays on by the frames' real time, and
// the reward comes at its end; closing it early hides the card and forgoes the reward.
TEST_F(KorAdsTest, TheVideoScreenPlaysTheVideoToItsEndOrClosesItUnrewarded) {
  KorAds& ads = Make();
  auto& screen = world.CreateObject("VideoScreen").AddComponent<VideoScreen>();
  platform::Object& card = world.CreateObject("Card");
  screen.card = card;
  Settle();
  EXPECT_FALSE(card.activeSelf());

  ads.StartTask(Reward());
  world.RunFrame(0.02f);
  EXPECT_TRUE(card.activeSelf());
  for (int frame = 0; frame < 60; ++frame) world.RunFrame(0.05f);  // 3 s of the 5
  EXPECT_TRUE(card.activeSelf());
  EXPECT_TRUE(reward_threads.empty());
  for (int frame = 0; frame < 50; ++frame) world.RunFrame(0.05f);
  Settle();
  EXPECT_FALSE(card.activeSelf());
  EXPECT_EQ(reward_threads.size(), 1u);

  ads.StartTask(Reward());
  world.RunFrame(0.02f);
  ASSERT_TRUE(card.activeSelf());
  screen.Close();
  Settle();
  EXPECT_FALSE(card.activeSelf());
  EXPECT_FALSE(videos->showing().has_value());
  EXPECT_EQ(reward_threads.size(), 1u);
}

TEST_F(KorAdsTest, AfterTwoLoadFailuresNoMoreVideosAreAskedForInTheRun) {
  KorAds& ads = Make();
  Settle();
  videos->FailNextLoads(2);
  ads.StartTask(Reward());
  videos->Watch(kVideoSeconds);  // the used video's follow-up request fails, and so does its retry
  Settle();
  EXPECT_EQ(reward_threads.size(), 1u);
  EXPECT_EQ(ads.failed_count, 2);
  for (int frame = 0; frame < 3; ++frame) Settle();
  EXPECT_FALSE(ads.RewardedIsLoaded());
  EXPECT_FALSE(ads.rewardedStatus);

  // Without a video a task only keeps its action; a third failure drops it.
  ads.StartTask(Reward());
  EXPECT_FALSE(videos->showing().has_value());
  EXPECT_TRUE(ads.doLast);
  videos->FailNextLoads(1);
  videos->Cache();
  Settle();
  EXPECT_EQ(ads.failed_count, 3);
  EXPECT_FALSE(ads.doLast);
}

TEST_F(KorAdsTest, ReloadingTheGarageKeepsTheFirstServiceAndItsFailures) {
  world.LoadScene("garage");
  world.RunFrame(0.02f);
  KorAds* first = world.Find<KorAds>("KorAds");
  ASSERT_NE(first, nullptr);
  first->failed_count = 1;
  world.LoadScene("garage");
  Settle();
  const std::vector<KorAds*> services = world.FindObjectsOfType<KorAds>(true);
  ASSERT_EQ(services.size(), 1u);
  EXPECT_EQ(services[0], first);
  EXPECT_EQ(first->failed_count, 1);
  EXPECT_EQ(first->started_time, 1);
  EXPECT_EQ(first->ARate, 50);
}

// A provider whose answers the test sets, and which reports only when the test tells it to.
class ScriptedVideos : public platform::RewardedVideos {
 public:
  void SetAutoCache(bool) override {}
  void SetReports(std::shared_ptr<platform::RewardedVideoReports> receiver) override { reports = std::move(receiver); }
  void SetLoadedReportForPrecache(bool) override {}
  void Initialize(const std::string&) override {}
  void Cache() override { ++requests; }
  bool IsLoaded() const override { return loaded; }
  void SetMutedWhenCallsMuted(bool) override {}
  void Show() override {}

  std::shared_ptr<platform::RewardedVideoReports> reports;
  bool loaded = false;
  int requests = 0;
};

TEST_F(GameTest, ALoadedReportCountsOnlyWhenTheProviderConfirmsTheVideo) {
  auto provider = std::make_unique<ScriptedVideos>();
  ScriptedVideos& videos = *provider;
  world.SetAds(std::move(provider));
  KorAds& ads = world.CreateObject("KorAds").AddComponent<KorAds>();
  world.RunFrame(0.02f);
  ASSERT_NE(videos.reports, nullptr);

  // The video went stale before the report reached the main thread: nothing is ready and nothing is asked for.
  videos.reports->OnLoaded(false);
  world.RunFrame(0.02f);
  EXPECT_FALSE(ads.rewardedStatus);
  EXPECT_EQ(videos.requests, 0);

  videos.loaded = true;
  videos.reports->OnLoaded(false);
  world.RunFrame(0.02f);
  EXPECT_TRUE(ads.rewardedStatus);
  EXPECT_EQ(videos.requests, 0);
}

}  // namespace
}  // namespace talvyn::testing
