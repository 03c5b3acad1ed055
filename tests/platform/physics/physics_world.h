#pragma once
// A small world for physics tests: ground, boxes and bodies in a line each, and "simulate N seconds".

#include <string>
#include <vector>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"

namespace physics_test {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(std::uint64_t seed = 1) : world({.seed = seed}) {}

  platform::Physics& physics() { return world.physics(); }

  // Flat ground of triangles `size` m across with its top at `centre`, in square cells of `cell` m.
  platform::MeshCollider& AddGround(glm::vec3 centre, float size, float cell = 100);
  // A static box.
  platform::BoxCollider& AddBox(std::string name, glm::vec3 centre, glm::vec3 size);
  // A dynamic box body of 1 kg.
  platform::Rigidbody& AddBody(std::string name, glm::vec3 centre, glm::vec3 size = glm::vec3(1));

  // Frames of one fixed step each.
  void Simulate(float seconds);

  platform::World world;
};

// Collects the physics events an object hears, one line each: "trigger enter other", "collision stay other".
struct EventLog : platform::Component {
  void OnTriggerEnter(platform::Collider& other) override { Note("trigger enter", other); }
  void OnTriggerStay(platform::Collider& other) override { Note("trigger stay", other); }
  void OnTriggerExit(platform::Collider& other) override { Note("trigger exit", other); }
  void OnCollisionEnter(const platform::Collision& c) override { Note("collision enter", *c.collider, &c); }
  void OnCollisionStay(const platform::Collision& c) override { Note("collision stay", *c.collider, &c); }
  void OnCollisionExit(const platform::Collision& c) override { Note("collision exit", *c.collider, &c); }

  void Note(const std::string& what, platform::Collider& other, const platform::Collision* collision = nullptr);
  bool Heard(const std::string& line) const;
  std::size_t Count(const std::string& line) const;

  std::vector<std::string> lines;
  std::vector<platform::Collision> collisions;  // contacts are not kept
};

}  // namespace physics_test
