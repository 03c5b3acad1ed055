#pragma once
// Trigger and collision events. The pairs of colliders that touch are gathered from the engine after each
// sub-step, compared with the last step's at the end of the step (enter, stay, leave), and sent afterwards,
// so that a handler may create and destroy anything.
//
// A pair ends when its colliders part, or when one of them stops taking part (disabled, its object
// deactivated, destroyed). The one still taking part then hears the leave, provided the other still exists;
// a destroyed collider's pairs end without one, since there is nothing left to name. A collider that no
// longer takes part hears nothing.

#include <compare>
#include <cstdint>
#include <vector>

#include "platform/physics/collision.h"
#include "platform/scene/handle.h"

class btDispatcher;

namespace platform {

class Collider;
class Component;
class Object;

class ContactTracker {
 public:
  // After each sub-step: the pairs touching now join those of the step.
  void Gather(btDispatcher& dispatcher);
  // After the last sub-step: the step's events.
  void EndStep();
  void Dispatch();

 private:
  enum class Phase { kEnter, kStay, kExit };
  struct Key {
    std::uint64_t a = 0;  // serials, a below b
    std::uint64_t b = 0;
    bool trigger = false;
    auto operator<=>(const Key&) const =
        default;  // NOLINT(modernize-use-nullptr): the check misreads the defaulted comparison
  };
  struct Touch {
    Key key;
    Handle<Collider> a;
    Handle<Collider> b;
    std::uint32_t firstPoint = 0;  // contacts, facing a
    std::uint32_t pointCount = 0;
    glm::vec3 relativeVelocity{0};  // b's minus a's
    glm::vec3 impulse{0};           // on a
  };
  struct Sighting {  // one contact point of a sub-step
    Key key;
    Collider* a;
    Collider* b;
    ContactPoint point;
    glm::vec3 impulse;
  };
  struct Event {
    Phase phase;
    Touch touch;
  };

  void Merge(std::vector<Sighting>::const_iterator begin, std::vector<Sighting>::const_iterator end);
  void Send(const Event& event, bool to_b);
  bool Deliver(const Event& event, Object& target, const Handle<Collider>& self, const Handle<Collider>& other,
               const Collision* collision);

  std::vector<Sighting> sightings_;
  std::vector<Touch> step_;  // touching in this step, by key
  std::vector<ContactPoint> stepPoints_;
  std::vector<Touch> last_;  // touching in the last step, by key
  std::vector<Event> events_;
  std::vector<ContactPoint> eventPoints_;
  std::vector<ContactPoint> scratch_;  // an event's contacts, facing its receiver
  std::vector<Handle<Component>> receivers_;
};

}  // namespace platform
