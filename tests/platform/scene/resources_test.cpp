#include "platform/scene/resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/logged_errors.h"

namespace {

using platform::Resources;

// An asset made ahead on another thread is made once, and every load, early or late, gets that one; a path
// that is unknown is left alone until a load reports it.
TEST(Resources, AnAssetMadeAheadIsMadeOnceAndSharedByEveryLoad) {
  Resources resources;
  std::atomic<int> makes = 0;
  std::atomic<bool> may_finish = false;
  resources.AddAsset<int>("Numbers/slow", [&] {
    ++makes;
    while (!may_finish) std::this_thread::yield();
    return std::make_shared<int>(7);
  });
  resources.MakeAhead("Numbers/slow");
  resources.MakeAhead("Numbers/slow");
  resources.MakeAhead("Numbers/unknown");
  may_finish = true;
  std::shared_ptr<int> first = resources.Load<int>("Numbers/slow");
  resources.MakeAhead("Numbers/slow");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, 7);
  EXPECT_EQ(resources.Load<int>("Numbers/slow"), first);
  EXPECT_EQ(makes, 1);
  EXPECT_TRUE(test_support::CurrentErrors().Take().empty());
  EXPECT_FALSE(resources.Load<int>("Numbers/unknown"));
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

// Forgetting lets go of the registry's copy only: whoever holds the asset keeps it, and the next load makes a
// fresh one. Forgetting what nobody else holds spares what is held and the kinds not asked for.
TEST(Resources, AForgottenAssetIsMadeAgainAndItsHoldersKeepTheirs) {
  Resources resources;
  int makes = 0;
  resources.AddAsset<int>("Numbers/held", [&] { return std::make_shared<int>(++makes); });
  resources.AddAsset<int>("Numbers/loose", [&] { return std::make_shared<int>(++makes); });
  resources.AddAsset<float>("Numbers/other", [] { return std::make_shared<float>(0.5f); });
  std::shared_ptr<int> held = resources.Load<int>("Numbers/held");
  resources.Forget("Numbers/held");
  resources.Forget("Numbers/unknown");
  EXPECT_EQ(*held, 1);
  held = resources.Load<int>("Numbers/held");
  EXPECT_EQ(*held, 2);

  resources.Load<int>("Numbers/loose");  // made, then held by the registry alone
  std::weak_ptr<float> other = resources.Load<float>("Numbers/other");
  resources.ForgetUnheld<int>();
  EXPECT_EQ(resources.Load<int>("Numbers/held"), held);
  EXPECT_FALSE(other.expired());
  EXPECT_EQ(*resources.Load<int>("Numbers/loose"), 4);
}

}  // namespace
