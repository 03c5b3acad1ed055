#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::Transform;
using platform::World;

struct Shape : platform::Component {
  virtual float Area() const = 0;
};
struct Square : Shape {
  float Area() const override { return 4; }
};

TEST(Find, ByNameAndPathEarliestActiveFirst) {
  World world;
  Object& canvas = world.CreateObject("Canvas");
  Object& first = world.CreateObject("Label", &canvas.transform());
  Object& second = world.CreateObject("Label");
  EXPECT_EQ(world.Find("Label"), &first);
  EXPECT_EQ(world.Find("Canvas/Label"), &first);
  EXPECT_EQ(world.Find("/Canvas/Label"), &first);
  EXPECT_EQ(world.Find("/Label"), &second);
  EXPECT_EQ(world.Find("Other/Label"), nullptr);
  first.SetActive(false);
  EXPECT_EQ(world.Find("Label"), &second);
  EXPECT_EQ(canvas.transform().Find("Label"), &first.transform());  // a child is found inactive too
  first.SetName("Title");
  first.SetActive(true);
  EXPECT_EQ(world.Find("Title"), &first);
  EXPECT_EQ(world.Find("Label"), &second);
}

TEST(Find, ComponentsByBaseClassAndInterface) {
  World world;
  Object& a = world.CreateObject("a");
  Object& child = world.CreateObject("b", &a.transform());
  child.AddComponent<Square>();
  EXPECT_EQ(a.GetComponent<Shape>(), nullptr);
  ASSERT_NE(a.GetComponentInChildren<Shape>(), nullptr);
  EXPECT_EQ(a.GetComponentInChildren<Shape>()->Area(), 4);
  EXPECT_EQ(child.GetComponentInParent<Square>(), child.GetComponent<Square>());
  EXPECT_EQ(world.FindObjectOfType<Shape>(), child.GetComponent<Shape>());
}

TEST(Handles, ReadEmptyOnceTheTargetIsGoneEvenWhenItsSlotIsReused) {
  World world;
  Object& a = world.CreateObject("a");
  Handle<Object> stale(a);
  world.DestroyImmediate(a);
  world.RunFrame(0.02f);
  Object& b = world.CreateObject("b");  // may take a's slot
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Handle<Object>(b));
  EXPECT_FALSE(stale == Handle<Object>(b));
}

TEST(Transforms, ChildFollowsParentAndKeepsItsWorldPoseWhenReparented) {
  World world;
  Object& parent = world.CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // yaw right
  Object& child = world.CreateObject("child", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});  // one metre ahead of the parent
  const glm::vec3 ahead = child.transform().position();
  EXPECT_NEAR(ahead.x, 11, 1e-5);
  EXPECT_NEAR(ahead.z, 0, 1e-5);
  EXPECT_NEAR(parent.transform().InverseTransformPoint(ahead).z, 1, 1e-5);
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child.transform().position(), ahead), 0, 1e-5);
  EXPECT_EQ(world.roots().size(), 2u);
  parent.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
}

// A move marks nothing below it: a pose read afterwards, however deep, follows every move above it, and its
// version grows with each of them and only then.
TEST(Transforms, APoseReadAfterMovesAboveItFollowsThem) {
  World world;
  Transform& car = world.CreateObject("car").transform();
  Transform& seat = world.CreateObject("seat", &car).transform();
  Transform& hand = world.CreateObject("hand", &seat).transform();
  hand.SetLocalPosition({0, 1, 0});
  const std::uint64_t before = hand.poseVersion();
  EXPECT_EQ(hand.poseVersion(), before);
  car.SetPosition({5, 0, 0});
  seat.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));  // lays the hand to -x
  EXPECT_NEAR(glm::distance(hand.position(), glm::vec3(4, 0, 0)), 0, 1e-5);
  const std::uint64_t moved = hand.poseVersion();
  EXPECT_GT(moved, before);
  EXPECT_EQ(hand.poseVersion(), moved);

  // The old parent has moved once more than the new one, so that a child's count plus its parent's would
  // come out the same before and after.
  Transform& first = world.CreateObject("first").transform();
  Transform& second = world.CreateObject("second").transform();
  first.SetPosition({5, 0, 0});
  first.SetPosition({10, 0, 0});
  second.SetPosition({-10, 0, 0});
  Transform& box = world.CreateObject("box", &first).transform();
  EXPECT_NEAR(box.position().x, 10, 1e-5);
  const std::uint64_t under_first = box.poseVersion();
  box.SetParent(&second, false);
  EXPECT_NEAR(box.position().x, -10, 1e-5);
  EXPECT_GT(box.poseVersion(), under_first);
}

// The world hears of a watched object's moves wherever they start above it, and only while it hangs there.
TEST(Transforms, MovesAboveAWatchedObjectReachTheWorld) {
  World world;
  Transform& car = world.CreateObject("car").transform();
  Transform& body = world.CreateObject("body", &car).transform();
  Object& wheel = world.CreateObject("wheel", &body);
  world.CreateObject("lamp", &body);  // watched by nobody
  wheel.SetPoseWatched(true);
  std::vector<Handle<Object>> moved;
  world.TakeMovedObjects(moved);

  car.SetPosition({1, 0, 0});
  world.TakeMovedObjects(moved);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].get(), &wheel);

  Transform& trailer = world.CreateObject("trailer").transform();
  wheel.transform().SetParent(&trailer);
  world.TakeMovedObjects(moved);
  car.SetPosition({2, 0, 0});
  world.TakeMovedObjects(moved);
  EXPECT_TRUE(moved.empty());
  trailer.SetPosition({0, 0, 3});
  world.TakeMovedObjects(moved);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].get(), &wheel);
}

TEST(Transforms, EulerAnglesAndLookAtFollowTheGamesAxes) {
  World world;
  Transform& t = world.CreateObject("cam").transform();
  t.SetEulerAngles({0, 90, 0});  // yaw right: forward becomes +x
  EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 0, 1e-5);
  t.SetEulerAngles({-30, 0, 0});  // negative pitch raises the nose
  EXPECT_GT(t.forward().y, 0.49f);
  EXPECT_NEAR(t.eulerAngles().x, 330, 1e-3);
  t.SetPosition({0, 0, 0});
  t.LookAt({0, 0, -5});
  EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(0, 0, -1)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(t.up(), glm::vec3(0, 1, 0)), 0, 1e-5);
}

}  // namespace
