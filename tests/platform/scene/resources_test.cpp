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

}  // namespace
