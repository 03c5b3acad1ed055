/*
 * Checks how a tree picks its detail by distance, ranks its leaf cards by their distance from a
 * virtual light, and sways. The ranks are tested twice: first on plain data, where the quick sort
 * must match a slow reference, then on a real tree, where each card's rank sets its angle. Near
 * trees have their ranks sorted within a single frame, while far ones approach the same order over
 * many. TreeScene supplies a sun, a camera at the origin and a row of cards, and its tests run one
 * frame before they change the tree's fields by hand.
 */
#include "world/plants/tree.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/render/lod_group.h"
#include "world/plants/branch_sort.h"
#include "world/plants/plant_distances.h"
#include "world/plants/plant_test_world.h"

namespace talvyn {
namespace {

using plants::TreeDetailAt;

TEST(TreeDetail, NearTreesSwayOftenAndFarOnesSeldom) {
  struct Row {
    float squared_distance;
    int lod;
    int leaves;
    float period;
  };
  // The input is a squared distance: 225 is 15 m, 400 is 20 m, 10000 is 100 m and 250000 is 500 m.
  // A caller passing plain metres would get far too much detail.
  for (const Row& row : {Row{225, 0, 1, 0.025f}, Row{400, 1, 0, 0.05f}, Row{10000, 2, 1, 0.1f}, Row{16000, 3, 2, 0.3f},
                         Row{199999, 3, 2, 0.3f}, Row{250000, 4, 3, 0.6f}}) {
    SCOPED_TRACE(row.squared_distance);
    const plants::TreeDetail d = TreeDetailAt(row.squared_distance);
    EXPECT_EQ(d.lod, row.lod);
    EXPECT_EQ(d.leavesFrequency, row.leaves);
    EXPECT_FLOAT_EQ(d.rotationFrequency, row.period);
  }
}

// The sort as first written: the whole double loop of comparisons, once per card.
void CubicSort(std::vector<plants::BranchRank>& ranks) {
  // The reference for the quick sort. With n cards it makes n × n × n comparisons, 729 for nine,
  // and visits each pair in both orders.
  for (std::size_t round = 0; round < ranks.size(); ++round) {
    for (auto& a : ranks) {
      for (auto& b : ranks) plants::CompareAndTrade(a, b);
    }
  }
}

TEST(NearCameraSort, GivesTheRanksOfTheFullCubicSortAlsoWithTies) {
  // A fixed seed makes a failing trial repeatable.
  std::mt19937 random(7);
  for (int trial = 0; trial < 3000; ++trial) {
    const int n = 1 + static_cast<int>(random() % 9);
    // The starting ranks are a shuffled permutation of 0 to n - 1. With ties the final ranks can
    // depend on where the cards began, so the start has to vary.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<plants::BranchRank> cubic(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      // Few distinct distances, so that ties are common.
      cubic[static_cast<std::size_t>(i)] = {order[static_cast<std::size_t>(i)], static_cast<float>(random() % 3)};
    }
    // Copied before either sort runs, so both start from the same ranks and distances.
    auto quick = cubic;
    CubicSort(cubic);
    std::vector<plants::BranchRank*> cards;
    // The pointers refer to elements of `quick`, so it must not grow from here on. The ranks are
    // changed through them, and the comparison below goes card by card.
    for (auto& r : quick) cards.push_back(&r);
    plants::SortRanks(cards);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(quick[static_cast<std::size_t>(i)].pos_from_light, cubic[static_cast<std::size_t>(i)].pos_from_light)
          << "trial " << trial;
    }
  }
}

// A tree with `cards` leaf cards in a row along x, 1 m apart, its sun shining along +x.
struct TreeScene {
  explicit TreeScene(glm::vec3 tree_at, int cards = 4, bool leaves = true) {
    w.At("Sunlight", {0, 50, 0}).transform().LookAt({1, 50, 0});
    platform::Object& root = w.At("tree", tree_at);
    for (int i = 0; i < cards; ++i) {
      platform::Object& card = w.world.CreateObject("card", &root.transform());
      card.transform().SetLocalPosition({static_cast<float>(i), 5, 0});
      branches.push_back(&card.AddComponent<TreeBranch>());
    }
    // Branches and the leaf setting are assigned after the component is added but before any
    // frame, so the tree's first update already sees them.
    tree = &root.AddComponent<Tree>();
    tree->enableLeaves = leaves;
    tree->branches = branches;
  }
  plants_test::CameraWorld w;
  Tree* tree = nullptr;
  std::vector<TreeBranch*> branches;
};

TEST(Tree, NearTheCameraTheCardFarthestFromTheLightRanksFirstAndAnglesFollowTheRanks) {
  TreeScene s({0, 0, 20});
  s.w.Frame();
  // The virtual light stands 100 m against the sun: on the -x side, so card 3 is the farthest.
  const std::vector<int> expected{3, 2, 1, 0};
  for (std::size_t i = 0; i < s.branches.size(); ++i) {
    EXPECT_EQ(s.branches[i]->pos_from_light, expected[i]);
    // An angle is the rank divided by the number of cards: 3 / 4 = 0.75 for card 0, down to 0 for
    // card 3.
    EXPECT_FLOAT_EQ(s.branches[i]->angle, expected[i] / 4.0f);
  }
}

TEST(Tree, FarFromTheCameraRanksSettleOneComparisonAFrame) {
  TreeScene s({0, 0, 200});
  s.w.Frame();
  EXPECT_EQ(s.branches[0]->pos_from_light, 0);  // unsorted yet
  // Four cards make 16 ordered pairs, so 40 comparisons are enough for more than two passes over
  // them.
  for (int frame = 0; frame < 40; ++frame) s.w.Frame();
  EXPECT_EQ(s.branches[0]->pos_from_light, 3);
  EXPECT_EQ(s.branches[3]->pos_from_light, 0);
  EXPECT_LT(s.branches[0]->angle, 0.75f);  // easing towards its rank's angle
  EXPECT_GT(s.branches[0]->angle, 0.0f);
}

TEST(Tree, LeafUpdatesComeEverySoManySways) {
  struct Row {
    bool leaves;
    int lod;
    int frequency;
    int expected_counter;
  };
  // Frequencies 0 and 1 both mean every sway; a far tree without leaf cards waits ten sways.
  for (const Row& row : {Row{true, 0, 1, 1}, Row{true, 1, 0, 0}, Row{true, 4, 3, 3}, Row{false, 1, 0, 0},
                         Row{false, 2, 1, 10}, Row{false, 4, 3, 10}}) {
    TreeScene s({0, 0, 20}, 2, row.leaves);
    s.w.Frame();
    // Set after the frame, since the frame works out the detail from the real distance of 20 m and
    // would overwrite these values.
    s.tree->currentLod = row.lod;
    s.tree->updateLeavesFrequency = row.frequency;
    // Starting at 1, a single sway uses up the wait, so what is read back is the value the counter
    // was reloaded with.
    s.tree->updateLeavesCounter = 1;
    s.tree->UpdateTreeRotation();
    EXPECT_EQ(s.tree->updateLeavesCounter, row.expected_counter) << row.leaves << " " << row.lod;
  }
}

TEST(Tree, CardsWithoutLeafFanningAllTurnAsTheFirstOneToTheCamera) {
  TreeScene s({3, 0, 30}, 3, false);
  s.w.Frame();
  s.tree->UpdateLeaves();
  // The camera is at the origin, so the negated position points to it. The other cards stand 1 m
  // and 2 m further along x and would face slightly differently if each turned for itself.
  const glm::vec3 to_camera = glm::normalize(-s.branches[0]->transform().position());
  EXPECT_NEAR(glm::dot(s.branches[0]->transform().forward(), to_camera), 1, 1e-4);
  for (TreeBranch* b : s.branches) {
    EXPECT_NEAR(glm::dot(b->transform().forward(), s.branches[0]->transform().forward()), 1, 1e-5);
  }
}

TEST(Tree, SwaysOnlyWhileSeen) {
  TreeScene s({0, 0, 20});
  platform::Object& trunk = s.w.world.CreateObject("trunk", &s.tree->transform());
  s.tree->trunk = &trunk.transform();
  s.w.Frame();
  s.tree->isVisible = false;
  s.tree->checkLODTimer = 10;
  const float time = s.tree->time;
  for (int i = 0; i < 10; ++i) s.w.Frame();
  // Exact equality is intended: an unseen tree must not advance its time at all.
  EXPECT_EQ(s.tree->time, time);
  s.tree->isVisible = true;
  for (int i = 0; i < 10; ++i) s.w.Frame();
  EXPECT_GT(s.tree->time, time);
  EXPECT_NE(s.tree->currentTreeRotation, 0.0f);
  const glm::vec3 euler = trunk.transform().localEulerAngles();
  // Euler angles may come back as 0 to 360 while the sway is signed: -1 can read as 359, a
  // difference of 360. The remainder folds that to 0.
  EXPECT_NEAR(std::remainder(euler.x - s.tree->currentTreeRotation, 360.0f), 0, 1e-3);
  EXPECT_NEAR(std::remainder(euler.z - s.tree->currentTreeRotation, 360.0f), 0, 1e-3);
}

}  // namespace
}  // namespace talvyn
