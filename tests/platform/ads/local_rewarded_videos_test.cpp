/*
 * Drives the local video provider by hand, through loading, showing, watching and closing, and
 * compares the reports it sends with the expected sequence. Reports come on the provider's own
 * thread, so the tests drain it before they read anything. The last test adds the game's side,
 * where a report is only queued and takes effect on the main thread at the next frame.
 */
#include "platform/ads/local_rewarded_videos.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/world.h"

namespace {

using platform::LocalRewardedVideos;

// Writes down each report and the thread it came on.
struct Recorder : platform::RewardedVideoReports {
  // Guards both lists, which the provider's thread fills while the test's thread reads.
  std::mutex mutex;
  std::vector<std::string> reports;
  std::vector<std::thread::id> threads;

  void Note(std::string report) {
    std::lock_guard lock(mutex);
    reports.push_back(std::move(report));
    threads.push_back(std::this_thread::get_id());
  }
  void OnInitialized(bool ok) override { Note(ok ? "initialized" : "not initialized"); }
  void OnLoaded(bool precache) override { Note(precache ? "precached" : "loaded"); }
  void OnFailedToLoad() override { Note("failed to load"); }
  void OnShown() override { Note("shown"); }
  void OnShowFailed() override { Note("failed to show"); }
  void OnFinished() override { Note("finished"); }
  void OnClosed(bool finished) override { Note(finished ? "closed after the end" : "closed early"); }
  void OnExpired() override { Note("expired"); }
  void OnClicked() override { Note("clicked"); }
};

struct Provider : ::testing::Test {
  // The video lasts 5 seconds, which the amounts watched below are measured against.
  LocalRewardedVideos ads{5};
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

  void SetUp() override {
    // Off by default here, so that a load happens only where a test calls Cache.
    ads.SetAutoCache(false);
    ads.SetReports(recorder);
    ads.SetLoadedReportForPrecache(false);
  }
  // Waits for the reports still under way, then hands over the list and leaves it empty, so each
  // call returns only what came since the last one.
  std::vector<std::string> Reports() {
    ads.Drain();
    std::lock_guard lock(recorder->mutex);
    return std::exchange(recorder->reports, {});
  }
};

TEST_F(Provider, AVideoWatchedToTheEndEarnsTheRewardFromTheProvidersThread) {
  ads.Initialize("0123456789abcdef0123456789abcdef0123456789abcdef");
  ads.Cache();
  EXPECT_EQ(Reports(), (std::vector<std::string>{"initialized", "loaded"}));
  EXPECT_TRUE(ads.IsLoaded());

  ads.Show();
  ASSERT_TRUE(ads.showing());
  EXPECT_FALSE(ads.IsLoaded());
  ads.Watch(2);
  ads.Click();
  // 2 of 5 seconds watched is 0.4.
  EXPECT_FLOAT_EQ(ads.showing()->progress(), 0.4f);
  // Goes past the end, 2 + 4 against 5, so the video finishes and closes without a call to Close.
  ads.Watch(4);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"shown", "clicked", "finished", "closed after the end"}));

  // Reports empties the texts but not the threads, so this covers all six reports of the test.
  for (std::thread::id thread : recorder->threads) EXPECT_NE(thread, std::this_thread::get_id());
}

// Closing after 1 second of 5 brings no "finished", the report that the game's side turns into the
// reward.
TEST_F(Provider, AVideoClosedEarlyEarnsNothing) {
  ads.Initialize("key");
  ads.Cache();
  ads.Show();
  ads.Watch(1);
  ads.Close();
  EXPECT_EQ(Reports(), (std::vector<std::string>{"initialized", "loaded", "shown", "closed early"}));
}

TEST_F(Provider, FailuresExpiryAndShowingWithNothingLoaded) {
  ads.Cache();  // before initialising
  ads.Initialize("key");
  // Fails one load only: the next Cache fails, Show then has nothing to show, and the Cache after
  // it succeeds.
  ads.FailNextLoads(1);
  ads.Cache();
  ads.Show();
  ads.Cache();
  ads.ExpireLoaded();
  EXPECT_EQ(Reports(), (std::vector<std::string>{"failed to load", "initialized", "failed to load", "failed to show",
                                                 "loaded", "expired"}));
  EXPECT_FALSE(ads.IsLoaded());

  LocalRewardedVideos keyless;
  keyless.SetReports(recorder);
  keyless.Initialize("");
  // Reports drains only the fixture's provider, so this one has to be drained by itself, though
  // both write to the same recorder.
  keyless.Drain();
  EXPECT_EQ(Reports(), std::vector<std::string>{"not initialized"});
}

// Nothing calls Cache here: the first load follows the initialisation and the second the closing
// of the video.
TEST_F(Provider, AutomaticLoadingFollowsStartAndEachShow) {
  ads.SetAutoCache(true);
  ads.Initialize("key");
  ads.Show();
  ads.Watch(5);
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"initialized", "loaded", "shown", "finished", "closed after the end", "loaded"}));
}

// The game's side: reports only queue work for the main thread, which runs it at the next frame.
struct Relay : platform::RewardedVideoReports {
  platform::World& world;
  std::vector<std::string>& done;  // main thread only
  Relay(platform::World& w, std::vector<std::string>& d) : world(w), done(d) {}
  // Runs on the provider's thread and must not touch done, so it copies the text into a task. The
  // task holds a bare pointer to this object, which therefore has to live until the frame that
  // runs it.
  void Queue(std::string what) {
    world.dispatcher().Enqueue(
        [this, what] { done.push_back(what + (std::this_thread::get_id() == main ? " on main" : " elsewhere")); });
  }
  void OnInitialized(bool) override { Queue("initialized"); }
  void OnLoaded(bool) override { Queue("loaded"); }
  void OnFailedToLoad() override {}
  void OnShown() override {}
  void OnShowFailed() override {}
  void OnFinished() override { Queue("reward"); }
  void OnClosed(bool) override {}
  void OnExpired() override {}
  void OnClicked() override {}
  // Taken when the object is built, so a Relay must be created on the thread that runs the frames.
  std::thread::id main = std::this_thread::get_id();
};

TEST(WorldAds, ReportsReachTheMainThreadThroughTheDispatcher) {
  platform::World world;
  auto* ads = dynamic_cast<LocalRewardedVideos*>(&world.ads());
  ASSERT_TRUE(ads);
  std::vector<std::string> done;
  ads->SetReports(std::make_shared<Relay>(world, done));
  ads->Initialize(world.build().ads_app_key.empty() ? "key" : world.build().ads_app_key);
  ads->Show();
  ads->Watch(10);
  ads->Drain();
  // Every report has been delivered by now, but the work waits in the dispatcher until a frame
  // runs.
  EXPECT_TRUE(done.empty());
  world.RunFrame(0.02f);
  EXPECT_EQ(done,
            (std::vector<std::string>{"initialized on main", "loaded on main", "reward on main", "loaded on main"}));
}

}  // namespace
