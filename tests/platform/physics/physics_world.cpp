/*
 * Builds the scenery of the physics tests, advances the world it stands in and records the events
 * an object hears. Each builder creates an object, places it and then adds the collider; a body is
 * a box that gains its Rigidbody last. The references returned point into the world, so they are
 * of no use once it is gone.
 */
#include "physics_world.h"

#include <algorithm>

namespace physics_test {

using namespace platform;

MeshCollider& PhysicsWorld::AddGround(glm::vec3 centre, float size, float cell) {
  // Whole cells must fill the size, so they stretch to fit: 250 m in cells of 100 gives 2 of 125
  // m, and ground smaller than one cell still gets one.
  const int cells = std::max(1, static_cast<int>(size / cell));
  const float step = size / static_cast<float>(cells);
  std::vector<glm::vec3> vertices;
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      vertices.emplace_back(static_cast<float>(x) * step - size / 2, 0, static_cast<float>(z) * step - size / 2);
    }
  }
  std::vector<std::uint32_t> triangles;
  const auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      // Clockwise seen from above: the front faces look up.
      for (std::uint32_t i : {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)}) {
        triangles.push_back(i);
      }
    }
  }
  Object& ground = world.CreateObject("ground");
  ground.transform().SetPosition(centre);
  auto& collider = ground.AddComponent<MeshCollider>();
  collider.SetMesh(std::move(vertices), std::move(triangles));
  return collider;
}

BoxCollider& PhysicsWorld::AddBox(std::string name, glm::vec3 centre, glm::vec3 size) {
  Object& object = world.CreateObject(std::move(name));
  object.transform().SetPosition(centre);
  auto& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  return box;
}

Rigidbody& PhysicsWorld::AddBody(std::string name, glm::vec3 centre, glm::vec3 size) {
  BoxCollider& box = AddBox(std::move(name), centre, size);
  return box.object().AddComponent<Rigidbody>();
}

void PhysicsWorld::Simulate(float seconds) {
  const float step = world.time().fixedDeltaTime;
  // Rounds to the nearest step: 0.1 / 0.02 may come out just below 5, and a bare cast would then
  // lose a frame.
  const int steps = static_cast<int>(seconds / step + 0.5f);
  for (int i = 0; i < steps; ++i) world.RunFrame(step);
}

void EventLog::Note(const std::string& what, Collider& other, const Collision* collision) {
  lines.push_back(what + " " + other.object().name());
  // Trigger events pass no collision, so the two lists do not match by index once both kinds
  // arrive.
  if (collision) {
    collisions.push_back(*collision);
    collisions.back().contacts = {};
  }
}

bool EventLog::Heard(const std::string& line) const { return Count(line) > 0; }

std::size_t EventLog::Count(const std::string& line) const {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace physics_test
