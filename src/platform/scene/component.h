#pragma once
// The base of everything that gives an object behaviour. The world calls the callbacks a component type
// overrides, and only those: a type without Update() costs nothing per frame.

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/scene/life.h"

namespace platform {

class Collider;
class Object;
class Routine;
class Transform;
class World;
struct Collision;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  LifeId life() const { return life_; }
  // The type's name for logs, without namespaces.
  std::string typeName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines run on the world's frame; they end when this component is destroyed or its object deactivated.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // Timed calls on the game clock; cancelled when this component is destroyed.
  void Invoke(std::function<void()> call, float delay_seconds);
  void InvokeRepeating(std::function<void()> call, float delay_seconds, float period_seconds);
  void CancelInvokes();
  bool IsInvoking() const;

  // Callbacks. Wake: once, when the object is first active and its whole template or scene stands.
  // Enable and disable: each time the component becomes active and enabled, or stops being so.
  // Start: once, before the first step or frame, when the creator has set its fields.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics events, after the step, for the colliders of this object and of the bodies it carries.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // The game lost or regained focus (on a phone: went to the background or came back).
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  LifeId life_;
  std::uint64_t creation_ = 0;   // the world's running count, for a stable order
  std::uint32_t callbacks_ = 0;  // which per-step callbacks the type overrides
  int order_ = 0;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // woken and enabled in an active object: enable was called, disable not yet
  bool started_ = false;
  bool start_queued_ = false;
  bool destroying_ = false;
};

namespace callbacks {

enum : std::uint32_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

// Which per-step callbacks T overrides, read from the types of its member functions.
template <class T>
constexpr std::uint32_t Of() {
  using Step = void (Component::*)();
  std::uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Step>) mask |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), Step>) mask |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Step>) mask |= kLateUpdate;
  return mask;
}

// A type runs before those of a higher order in every phase (wake, start, steps and frames). Types declare
//   static constexpr int kExecutionOrder = -20;
// and otherwise take 0.
template <class T>
constexpr int OrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) {
    return T::kExecutionOrder;
  } else {
    return 0;
  }
}

}  // namespace callbacks

}  // namespace platform
