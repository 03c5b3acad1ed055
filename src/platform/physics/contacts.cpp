/*
 * Turns the engine's contact points into enter, stay and exit calls on components. Gather folds a
 * sub-step's points into step_, EndStep compares step_ with last_ to fill events_, and Dispatch
 * then calls the handlers. Both step_ and last_ stay sorted by key, which the search in Merge and
 * the single walk in EndStep rely on. Touches find their points by offset, which holds only for
 * the vector it was made for.
 */
#include "platform/physics/contacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <exception>

#include "platform/log/log.h"
#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/engine.h"
#include "platform/scene/object.h"

namespace platform {

using namespace physics_internal;

namespace {

// Solid shapes count as touching this close: the engine holds resting ones a hair apart. Triggers must overlap.
constexpr float kTouching = 0.01f;  // m

// Linear velocity plus spin crossed with the arm from the centre, from the body's start values:
// spin (0, 2, 0) and arm (1, 0, 0) add (0, 0, -2). A collider without a body counts as still.
glm::vec3 PointVelocity(const Collider& collider, glm::vec3 point) {
  const Rigidbody* body = StateOf(collider).body;
  if (!body) return glm::vec3(0);
  const BodyState& state = StateOf(*body);
  return state.startVelocity + glm::cross(state.startAngularVelocity, point - state.startCenter);
}

}  // namespace

void ContactTracker::Gather(btDispatcher& dispatcher) {
  sightings_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& body0 = *manifold.getBody0();
    const btCollisionObject& body1 = *manifold.getBody1();
    const bool trigger = !body0.hasContactResponse() || !body1.hasContactResponse();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& contact = manifold.getContactPoint(p);
      // A manifold may hold points that are still apart: a gap of 0.005 m counts for solid shapes
      // but not for a trigger.
      if (contact.getDistance() > (trigger ? 0 : kTouching)) continue;
      Collider* first = ColliderAt(body0, contact.m_index0);
      Collider* second = ColliderAt(body1, contact.m_index1);
      if (!first || !second) continue;
      // The lower serial becomes `a` whichever object the engine lists first, so a pair keeps one
      // key across sub-steps. With serials 7 and 3 the two are swapped and the normal negated, so
      // that it points from b towards a.
      const bool swap = StateOf(*second).serial < StateOf(*first).serial;
      // Bullet's normal points from the second object to the first.
      const glm::vec3 normal = FromBullet(contact.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      // With `trigger` in the key, a pair that turns from solid to trigger ends as a collision and
      // begins as a trigger.
      Sighting sighting{.key = {std::min(StateOf(*first).serial, StateOf(*second).serial),
                                std::max(StateOf(*first).serial, StateOf(*second).serial), trigger},
                        .a = swap ? second : first,
                        .b = swap ? first : second};
      sighting.point = {.point = FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) / 2),
                        .normal = normal,
                        .separation = contact.getDistance()};
      // The normal part only; friction is left out.
      sighting.impulse = normal * contact.getAppliedImpulse();
      sightings_.push_back(sighting);
    }
  }
  // Brings a pair's points together even when they come from several manifolds; stable, so the
  // first one gathered stays first and gives Merge its velocity point.
  std::stable_sort(sightings_.begin(), sightings_.end(),
                   [](const Sighting& x, const Sighting& y) { return x.key < y.key; });
  for (auto begin = sightings_.cbegin(); begin != sightings_.cend();) {
    auto end = std::find_if(begin, sightings_.cend(), [&](const Sighting& s) { return s.key != begin->key; });
    Merge(begin, end);
    begin = end;
  }
}

// One pair's points of a sub-step. A pair keeps the points and velocities of the sub-step it was first seen
// in during the step, and sums the impulses of all.
void ContactTracker::Merge(std::vector<Sighting>::const_iterator begin, std::vector<Sighting>::const_iterator end) {
  auto place = std::lower_bound(step_.begin(), step_.end(), begin->key,
                                [](const Touch& touch, const Key& key) { return touch.key < key; });
  // Keys are unique within one Gather, so a match comes from an earlier sub-step.
  if (place != step_.end() && place->key == begin->key) {
    for (auto s = begin; s != end; ++s) place->impulse += s->impulse;
    return;
  }
  Touch touch{.key = begin->key,
              .a = begin->a,
              .b = begin->b,
              .firstPoint = static_cast<std::uint32_t>(stepPoints_.size()),
              .pointCount = static_cast<std::uint32_t>(end - begin)};
  for (auto s = begin; s != end; ++s) {
    stepPoints_.push_back(s->point);
    touch.impulse += s->impulse;
  }
  const glm::vec3 at = begin->point.point;
  touch.relativeVelocity = PointVelocity(*begin->b, at) - PointVelocity(*begin->a, at);
  // Inserting at the lower bound keeps step_ sorted.
  step_.insert(place, touch);
}

// Walks both sorted lists at once. With keys 1 and 3 in last_ and 1 and 2 in step_, it yields stay
// 1, enter 2, exit 3.
void ContactTracker::EndStep() {
  events_.clear();
  eventPoints_.clear();
  auto add = [&](Phase phase, const Touch& touch) {
    Event event{phase, touch};
    event.touch.firstPoint = static_cast<std::uint32_t>(eventPoints_.size());
    if (phase == Phase::kExit) {
      // The touch comes from last_, and the points its offset referred to were cleared at the end
      // of that step.
      event.touch.pointCount = 0;
    } else {
      const auto first = stepPoints_.begin() + touch.firstPoint;
      eventPoints_.insert(eventPoints_.end(), first, first + touch.pointCount);
    }
    events_.push_back(event);
  };
  std::size_t now = 0;
  std::size_t before = 0;
  while (now < step_.size() || before < last_.size()) {
    if (before == last_.size() || (now < step_.size() && step_[now].key < last_[before].key)) {
      add(Phase::kEnter, step_[now++]);
    } else if (now == step_.size() || last_[before].key < step_[now].key) {
      add(Phase::kExit, last_[before++]);
    } else {
      add(Phase::kStay, step_[now++]);
      ++before;
    }
  }
  last_ = step_;
  step_.clear();
  stepPoints_.clear();
}

void ContactTracker::Dispatch() {
  // By index and by copy: a handler may do anything but step the physics.
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event event = events_[i];
    Send(event, false);
    Send(event, true);
  }
}

void ContactTracker::Send(const Event& event, bool to_b) {
  const Handle<Collider>& self = to_b ? event.touch.b : event.touch.a;
  const Handle<Collider>& other = to_b ? event.touch.a : event.touch.b;
  Collider* receiver = self.get();
  Collider* partner = other.get();
  if (!receiver || !partner || !StateOf(*receiver).takingPart()) return;

  Collision collision;
  if (!event.touch.key.trigger) {
    // Touches are stored as `a` sees them; for b the normals, velocity and impulse change sign.
    const float facing = to_b ? -1.0f : 1.0f;
    const auto first = eventPoints_.begin() + event.touch.firstPoint;
    // A copy, because the other side reads the same points again. `collision.contacts` views
    // scratch_, so it must stay unchanged through both deliveries.
    scratch_.assign(first, first + event.touch.pointCount);
    for (ContactPoint& point : scratch_) {
      point.normal *= facing;
      point.thisCollider = receiver;
      point.otherCollider = partner;
    }
    collision = {.collider = partner,
                 .rigidbody = StateOf(*partner).body,
                 .contacts = scratch_,
                 .relativeVelocity = event.touch.relativeVelocity * facing,
                 .impulse = event.touch.impulse * facing};
  }
  Object& own = receiver->object();
  if (!Deliver(event, own, self, other, &collision)) return;
  // The body's object hears it too, but not twice when the collider sits on that same object.
  if (Rigidbody* body = StateOf(*receiver).body; body && &body->object() != &own) {
    Deliver(event, body->object(), self, other, &collision);
  }
}

// To every component of the object, enabled or not, while it is active and both colliders exist; false once
// one of them is gone.
bool ContactTracker::Deliver(const Event& event, Object& target, const Handle<Collider>& self,
                             const Handle<Collider>& other, const Collision* collision) {
  static constexpr const char* kNames[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"},
  };
  const bool trigger = event.touch.key.trigger;
  receivers_.clear();
  // Handles taken up front let a handler add or remove components during the loop; added ones do
  // not hear this event.
  for (const auto& component : target.components()) receivers_.emplace_back(component.get());
  for (std::size_t i = 0; i < receivers_.size(); ++i) {
    if (!self || !other) return false;
    Component* receiver = receivers_[i].get();
    // Asked again for each component, since a handler before it may have deactivated the object.
    if (!receiver || !target.activeInHierarchy()) continue;
    try {
      switch (event.phase) {
        case Phase::kEnter:
          trigger ? receiver->OnTriggerEnter(*other) : receiver->OnCollisionEnter(*collision);
          break;
        case Phase::kStay:
          trigger ? receiver->OnTriggerStay(*other) : receiver->OnCollisionStay(*collision);
          break;
        case Phase::kExit:
          trigger ? receiver->OnTriggerExit(*other) : receiver->OnCollisionExit(*collision);
          break;
      }
    } catch (const std::exception& e) {
      // A handler that throws is logged, and the remaining components still get the event.
      log::Error("{}.{} in \"{}\" failed: {}", receiver->typeName(), kNames[trigger][static_cast<int>(event.phase)],
                 target.name(), e.what());
    } catch (...) {
      log::Error("{}.{} in \"{}\" failed", receiver->typeName(), kNames[trigger][static_cast<int>(event.phase)],
                 target.name());
    }
  }
  return true;
}

}  // namespace platform
