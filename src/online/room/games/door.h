#pragma once
// A door of a room map (a gate leaf, a barrier arm): the moving part swings or slides between the pose it has
// when the map starts (closed) and its open pose, which is another object's local pose or the closed pose moved
// by fixed deltas. A locked door ignores both. Each frame the part moves from where it is towards the end pose
// by the share of the duration gone, so it starts fast and settles gently on the pose when the time is up.
//
// The part carries a kinematic body in the map, so that it stops cars, the ball and chickens while it stands in
// the way, in the players' games and in the room server's copy of the map alike.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class Door : public platform::Component, public RoomDoor {
 public:
  enum class DoorStatus { dsOpened = 0, dsClosed = 1, dsOpening = 2, dsClosing = 3 };

  static constexpr float kDefaultOpeningTime = 1.2f;  // s
  static constexpr float kDefaultClosingTime = 1.0f;  // s

  void Awake() override;
  void Start() override;
  void Update() override;

  // Starts opening from the current pose; false, and nothing done, while locked.
  bool OpenDoor();
  // Starts closing from the current pose, unless locked.
  void CloseDoor();
  // RoomDoor: the state a room's answer gives, reached at the next frame instead of over the whole movement.
  void SetImmeadiately(bool isOpened) override;
  int id() const override { return id_; }
  bool isOpened() const override { return status == DoorStatus::dsOpened || status == DoorStatus::dsOpening; }
  void SetUniqueId();

  // --- Set by the template ---
  bool locked = false;
  float opening_time = kDefaultOpeningTime;  // s
  float closing_time = kDefaultClosingTime;  // s
  // When set, its local pose is the open pose; otherwise the deltas below give it.
  platform::Handle<platform::Transform> opened;
  glm::vec3 rotateLocalEulerDelta{0};     // degrees added to the start angles
  glm::vec3 rotateLocalPositionDelta{0};  // m added to the start position
  DoorStatus status = DoorStatus::dsOpened;

  // --- The current movement ---
  glm::vec3 rotateStartLocalPosition{0};
  glm::vec3 rotateStartLocalEulerAngle{0};  // degrees
  double start_changing_time = 0;           // s of the game clock
  float norm_time = 0;                      // share of the movement's duration gone; above 1 it is over
  platform::Transform* tr = nullptr;
  glm::vec3 closedPos{0};
  glm::quat closedRot{1, 0, 0, 0};

 private:
  void RecordStartPose();
  // One frame of the movement towards `position` and `rotation` over `duration`; true once it is over.
  bool MoveTowards(glm::vec3 position, glm::quat rotation, float duration);
  double Now() const;

  std::int32_t id_ = 0;  // the scene-stable id
};

}  // namespace talvyn
