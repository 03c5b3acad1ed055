/*
 * Builds small physics scenes, steps them and checks which collision and trigger callbacks the
 * objects hear, together with where the bodies end up. A test fills a PhysicsWorld, adds listening
 * components such as EventLog to the objects it watches, and then calls Simulate, since a listener
 * added later would miss the enters. The log lines name the callback and the other side, so both
 * ends of a pair can be checked. Some tests change the scene between two Simulate calls, or from
 * inside a callback, to see how pairs end.
 */
#include <gtest/gtest.h>

#include "physics_world.h"

namespace {

using namespace platform;
using physics_test::EventLog;
using physics_test::PhysicsWorld;

TEST(ContactEvents, FastBodyIsStoppedByAThickWallAndSeenByATriggerOnItsWay) {
  // A car sliding sideways at 80 m/s, from several starting points so that the steps fall differently.
  for (int start = 0; start < 8; ++start) {
    PhysicsWorld w;
    BoxCollider& gate = w.AddBox("gate", {30, 0, 0}, {1, 4, 8});
    gate.SetIsTrigger(true);
    auto& gate_log = gate.object().AddComponent<EventLog>();
    w.AddBox("wall", {60, 0, 0}, {2, 4, 8});
    Rigidbody& car = w.AddBody("car", {0.1f * static_cast<float>(start), 0, 0}, {2, 1.4f, 4.5f});
    car.SetMass(1200);
    car.SetUseGravity(false);
    car.SetVelocity({80, 0, 0});
    auto& car_log = car.object().AddComponent<EventLog>();
    w.Simulate(1.5f);
    EXPECT_TRUE(gate_log.Heard("trigger enter car")) << start;
    EXPECT_TRUE(car_log.Heard("trigger enter gate")) << start;
    EXPECT_TRUE(car_log.Heard("collision enter wall")) << start;
    // The wall is 2 thick around x = 60, so its face is at 59, and the car reaches 1 ahead of its
    // centre. In 1.5 s it would otherwise have gone 120 m.
    EXPECT_LT(car.transform().position().x, 59 - 1) << start;  // in front of the wall's face
  }
}

// Moves its object along x each step, as online play moves another player's car.
struct Mover : Component {
  // The transform is moved and no velocity is set, so the physics has to work out the motion from
  // the change of place: 3 s at 2 m/s take the pusher from -3 to 3.
  void FixedUpdate() override { transform().Translate({speed * world().time().deltaTime, 0, 0}, Space::kWorld); }
  float speed = 2;  // m/s
};

TEST(ContactEvents, KinematicBodyMovedByItsTransformPushesAndTriggers) {
  PhysicsWorld w;
  w.AddGround(glm::vec3(0), 100, 10);
  Rigidbody& pusher = w.AddBody("pusher", {-3, 0.5f, 0});
  pusher.SetIsKinematic(true);
  pusher.object().AddComponent<Mover>();
  Rigidbody& box = w.AddBody("box", {0, 0.5f, 0});
  BoxCollider& gate = w.AddBox("gate", {-1.5f, 0.5f, 3}, {1, 1, 1});
  gate.SetIsTrigger(true);
  // Centred at z = 3, the gate now reaches from z = -1 to 7 and so over the pusher's line at z =
  // 0, which the size of 1 did not.
  gate.SetSize({1, 1, 8});  // across the pusher's path
  auto& gate_log = gate.object().AddComponent<EventLog>();
  w.Simulate(3);
  EXPECT_NEAR(pusher.transform().position().x, 3, 1e-3f);
  EXPECT_GT(box.transform().position().x, 1.9f);  // pushed ahead
  EXPECT_TRUE(gate_log.Heard("trigger enter pusher"));
  EXPECT_TRUE(gate_log.Heard("trigger exit pusher"));
  EXPECT_FALSE(gate_log.Heard("trigger enter ground"));  // a static trigger sees only bodies
  EXPECT_NEAR(pusher.velocity().x, 2, 1e-3f);
}

TEST(ContactEvents, IgnoredLayerPairsNeitherCollideNorTakeMaskedRays) {
  constexpr int kCars = 8;
  constexpr int kFences = 9;
  PhysicsWorld w;
  w.physics().IgnoreLayerCollision(kCars, kFences);
  // Set as cars and fences, asked as fences and cars: the order of a pair does not matter.
  EXPECT_TRUE(w.physics().GetIgnoreLayerCollision(kFences, kCars));
  w.AddGround({0, -10, 0}, 100, 10);
  BoxCollider& fence = w.AddBox("fence", {0, 0, 0}, {10, 1, 10});
  fence.object().SetLayer(kFences);
  Rigidbody& car = w.AddBody("car", {0, 2, 0});
  car.object().SetLayer(kCars);
  Rigidbody& crate = w.AddBody("crate", {3, 2, 0});
  w.Simulate(2);
  EXPECT_LT(car.transform().position().y, -9);            // fell through the fence onto the ground
  EXPECT_NEAR(crate.transform().position().y, 1, 0.01f);  // rests on the fence

  // From y = 5 the ray of 6 ends at y = -1. That is past the fence, whose top is at 0.5, and far
  // short of the ground at -10, so masking out the fence leaves nothing to hit.
  EXPECT_FALSE(w.physics().Raycast({0, 5, 0}, {0, -1, 0}, 6, kAllLayers & ~LayerBit(kFences)));
  EXPECT_TRUE(w.physics().Raycast({0, 5, 0}, {0, -1, 0}, 6, LayerBit(kFences)));

  w.physics().IgnoreLayerCollision(kCars, kFences, false);  // as a room's rules are reverted
  // A new body is needed, as the first car is already below the fence.
  Rigidbody& second = w.AddBody("second", {-3, 2, 0});
  second.object().SetLayer(kCars);
  w.Simulate(2);
  EXPECT_NEAR(second.transform().position().y, 1, 0.01f);
}

TEST(ContactEvents, CollisionsNameTheOtherSideAndEndWhenTheyPart) {
  PhysicsWorld w;
  MeshCollider& ground = w.AddGround(glm::vec3(0), 100, 10);
  auto& ground_log = ground.object().AddComponent<EventLog>();
  Rigidbody& box = w.AddBody("box", {0, 1.5f, 0});
  auto& box_log = box.object().AddComponent<EventLog>();
  w.Simulate(1);
  ASSERT_EQ(box_log.lines.front(), "collision enter ground");
  ASSERT_EQ(ground_log.lines.front(), "collision enter box");
  const Collision& hit = box_log.collisions.front();
  EXPECT_EQ(hit.rigidbody, nullptr);
  // The box falls 1 m, from 1.5 to 0.5 at its centre, so they meet at the square root of 2 * 9.81
  // * 1, about 4.43 m/s.
  EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.0f), 0.15f);  // the ground comes up at the box
  EXPECT_GT(hit.impulse.y, 0);
  EXPECT_EQ(ground_log.collisions.front().rigidbody, &box);
  EXPECT_NEAR(ground_log.collisions.front().relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
  EXPECT_GT(box_log.Count("collision stay ground"), 20u);

  box.transform().SetPosition({0, 5, 0});
  // Short enough that the box, now 5 m up, cannot land again, so the exits stay the last lines.
  w.Simulate(0.04f);
  EXPECT_EQ(box_log.lines.back(), "collision exit ground");
  EXPECT_EQ(ground_log.lines.back(), "collision exit box");
}

// Records the contacts of the first collision it hears.
struct ContactLog : Component {
  void OnCollisionEnter(const Collision& c) override {
    if (contacts.empty()) contacts.assign(c.contacts.begin(), c.contacts.end());
  }
  std::vector<ContactPoint> contacts;
};

TEST(ContactEvents, ReachTheColliderObjectAndItsBodyObject) {
  PhysicsWorld w;
  w.AddGround(glm::vec3(0), 100, 10);
  BoxCollider& zone = w.AddBox("zone", {0, 0.5f, 0}, {10, 1, 10});
  zone.SetIsTrigger(true);
  Object& car = w.world.CreateObject("car");
  car.transform().SetPosition({0, 0.6f, 0});
  car.AddComponent<Rigidbody>();
  auto& car_log = car.AddComponent<EventLog>();
  auto& contacts = car.AddComponent<ContactLog>();
  // The car has the body but no collider; its two children have colliders and no body of their
  // own, so the shapes belong to the car's body and events reach both the child and the car.
  Object& body = w.world.CreateObject("body", &car.transform());
  body.AddComponent<BoxCollider>();
  auto& body_log = body.AddComponent<EventLog>();
  Object& sensor = w.world.CreateObject("sensor", &car.transform());
  sensor.AddComponent<SphereCollider>().SetIsTrigger(true);  // a trigger riding on the body
  auto& sensor_log = sensor.AddComponent<EventLog>();
  auto& zone_log = zone.object().AddComponent<EventLog>();
  w.Simulate(0.5f);
  EXPECT_EQ(car_log.Count("trigger enter zone"), 2u);  // through both of its colliders
  EXPECT_TRUE(body_log.Heard("trigger enter zone"));
  EXPECT_TRUE(sensor_log.Heard("trigger enter zone"));
  EXPECT_TRUE(sensor_log.Heard("trigger enter ground"));
  EXPECT_EQ(zone_log.Count("trigger enter sensor"), 1u);
  EXPECT_TRUE(car_log.Heard("collision enter ground"));
  ASSERT_FALSE(contacts.contacts.empty());
  EXPECT_NEAR(contacts.contacts[0].normal.y, 1, 1e-3f);  // from the ground towards the car
  EXPECT_EQ(contacts.contacts[0].thisCollider, body.GetComponent<Collider>());
  EXPECT_NEAR(contacts.contacts[0].point.y, 0, 0.02f);
}

TEST(ContactEvents, DisabledColliderEndsItsPairsWithALeave) {
  PhysicsWorld w;
  BoxCollider& zone = w.AddBox("zone", {0, 0, 0}, {10, 10, 10});
  zone.SetIsTrigger(true);
  auto& zone_log = zone.object().AddComponent<EventLog>();
  Rigidbody& first = w.AddBody("first", {0, 0, 0});
  Rigidbody& second = w.AddBody("second", {2, 0, 0});
  first.SetUseGravity(false);
  second.SetUseGravity(false);
  auto& first_log = first.object().AddComponent<EventLog>();
  w.Simulate(0.1f);
  EXPECT_TRUE(zone_log.Heard("trigger enter first"));

  // The two bodies leave the zone in different ways: the disabled collider still exists and can be
  // named in an exit, the destroyed one cannot.
  first.GetComponent<Collider>()->SetEnabled(false);
  w.world.Destroy(second.object());
  const std::size_t heard_before = first_log.lines.size();
  zone_log.lines.clear();
  w.Simulate(0.1f);
  EXPECT_TRUE(zone_log.Heard("trigger exit first"));
  EXPECT_FALSE(zone_log.Heard("trigger stay first"));  // gone at once
  // A destroyed collider leaves without a word: nothing is left to name.
  EXPECT_FALSE(zone_log.Heard("trigger exit second"));
  // The side whose collider was disabled hears nothing more itself, not even the exit.
  EXPECT_EQ(first_log.lines.size(), heard_before);
}

// On a body entering its trigger: destroys its own collider at once, and makes a new body.
struct SelfDestroyingTrap : Component {
  void OnTriggerEnter(Collider& other) override {
    ++entered;
    last = other.object().name();
    // Destroys the collider while its own events are being handed out, so the enters still due for
    // the other bodies must not reach this handler.
    world().DestroyImmediate(*GetComponent<Collider>());
    Object& made = world().CreateObject("made");
    made.AddComponent<BoxCollider>();
    made.AddComponent<Rigidbody>();
  }
  int entered = 0;
  std::string last;
};

TEST(ContactEvents, DestroyingAColliderInItsOwnTriggerCallbackIsSafe) {
  PhysicsWorld w;
  BoxCollider& trap = w.AddBox("trap", {0, 0, 0}, {10, 2, 10});
  trap.SetIsTrigger(true);
  auto& handler = trap.object().AddComponent<SelfDestroyingTrap>();
  std::vector<EventLog*> logs;
  for (int i = 0; i < 3; ++i) {
    Rigidbody& body = w.AddBody("body" + std::to_string(i), {3.0f * static_cast<float>(i) - 3, 0, 0});
    body.SetUseGravity(false);
    logs.push_back(&body.object().AddComponent<EventLog>());
  }
  w.Simulate(0.5f);
  EXPECT_EQ(handler.entered, 1);
  EXPECT_EQ(handler.last, "body0");
  // Three bodies and the one made in the single callback; a second call would have made five.
  EXPECT_EQ(w.world.FindObjectsOfType<Rigidbody>().size(), 4u);
  for (EventLog* log : logs) EXPECT_FALSE(log->Heard("trigger stay trap"));
}

}  // namespace
