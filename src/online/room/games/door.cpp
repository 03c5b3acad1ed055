/*
 * Moves a door part between its closed pose, taken at Start, and its open pose. OpenDoor and
 * CloseDoor only set the status and start the clock; Update then carries the part on frame by
 * frame and settles the status when the time is up. `locked` refuses new movements but does not
 * halt one under way, as Update does not look at it.
 */
#include "online/room/games/door.h"

#include <algorithm>

#include "online/room/games/scene_stable_id.h"
#include "platform/math/rotation.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

void Door::Awake() {
  tr = &transform();
  SetUniqueId();
}

void Door::SetUniqueId() { id_ = SceneStableId(transform()); }

void Door::Start() {
  closedPos = tr->localPosition();
  closedRot = tr->localRotation();
}

double Door::Now() const { return world().time().time; }

void Door::RecordStartPose() {
  rotateStartLocalPosition = tr->localPosition();
  rotateStartLocalEulerAngle = tr->localEulerAngles();
}

bool Door::OpenDoor() {
  if (locked) return false;
  // Asking again while it opens restarts the clock but keeps the recorded start: Update adds the
  // deltas to that pose, so recording one halfway would push the open pose further out.
  if (status != DoorStatus::dsOpening) RecordStartPose();
  start_changing_time = Now();
  status = DoorStatus::dsOpening;
  return true;
}

void Door::CloseDoor() {
  if (locked) return;
  if (status != DoorStatus::dsClosing) RecordStartPose();
  start_changing_time = Now();
  status = DoorStatus::dsClosing;
}

void Door::SetImmeadiately(bool isOpened) {
  if (isOpened) {
    OpenDoor();
  } else {
    CloseDoor();
  }
  // The opening time also for a closing: with the usual durations the door stands in its end pose next frame.
  start_changing_time = Now() - opening_time;
}

bool Door::MoveTowards(glm::vec3 position, glm::quat rotation, float duration) {
  norm_time = static_cast<float>((Now() - start_changing_time) / duration);
  if (norm_time > 1) {
    tr->SetLocalPositionAndRotation(position, rotation);
    return true;
  }
  // At 0.3 s of a 1.2 s opening the share is 0.25, so this frame covers a quarter of the way still
  // left, not of the whole way.
  const float share = std::clamp(norm_time, 0.0f, 1.0f);
  tr->SetLocalPositionAndRotation(glm::mix(tr->localPosition(), position, share),
                                  platform::Slerp(tr->localRotation(), rotation, share));
  return false;
}

void Door::Update() {
  if (status == DoorStatus::dsOpening) {
    const bool to_object = static_cast<bool>(opened);
    const glm::vec3 position =
        to_object ? opened->localPosition() : rotateStartLocalPosition + rotateLocalPositionDelta;
    const glm::quat rotation =
        to_object ? opened->localRotation() : platform::Euler(rotateStartLocalEulerAngle + rotateLocalEulerDelta);
    if (MoveTowards(position, rotation, opening_time)) status = DoorStatus::dsOpened;
  } else if (status == DoorStatus::dsClosing) {
    if (MoveTowards(closedPos, closedRot, closing_time)) status = DoorStatus::dsClosed;
  }
}

}  // namespace talvyn
