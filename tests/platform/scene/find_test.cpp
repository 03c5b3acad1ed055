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
