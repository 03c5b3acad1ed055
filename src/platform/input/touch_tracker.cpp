/*
 * Turns finger events into touches whose phases advance frame by frame. BeginFrame comes before a
 * frame's events: it drops finished touches, restarts the deltas and brings in ends held back from
 * the frame before. Events reach their touch through Find, which passes over lifted fingers, so a
 * device id can return while its old touch is still listed.
 */
#include "platform/input/touch_tracker.h"

#include <algorithm>

namespace platform {

namespace {
bool IsOver(TouchPhase phase) { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }
}  // namespace

void TouchTracker::BeginFrame() {
  // Walks backwards so that erasing does not shift entries still to be visited; both lists lose
  // the same index to stay paired.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    if (IsOver(touches_[i].phase)) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      follows_.erase(follows_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    Touch& touch = touches_[i];
    Follow& follow = follows_[i];
    touch.deltaPosition = glm::vec2(0);
    follow.frame_start = touch.position;
    // A tap within one frame reads kBegan there, its held-back end here, and is erased by the next
    // BeginFrame.
    touch.phase = follow.ending_deferred ? follow.deferred_end : TouchPhase::kStationary;
  }
}

void TouchTracker::Down(std::int64_t device_finger, glm::vec2 position) {
  if (Find(device_finger) >= 0) {
    Move(device_finger, position);  // a repeated down is a move
    return;
  }
  touches_.push_back({.fingerId = FreeFingerId(), .position = position, .phase = TouchPhase::kBegan});
  follows_.push_back({.device_finger = device_finger, .frame_start = position});
}

void TouchTracker::Move(std::int64_t device_finger, glm::vec2 position) {
  const int found = Find(device_finger);
  if (found < 0) return;
  Touch& touch = touches_[static_cast<std::size_t>(found)];
  Follow& follow = follows_[static_cast<std::size_t>(found)];
  touch.position = position;
  // Measured from the frame's start, not the last event: from x 10, moves to 14 and then 19 give
  // 9.
  touch.deltaPosition = position - follow.frame_start;
  // A new touch stays kBegan however far it moves in its first frame.
  if (touch.phase == TouchPhase::kStationary) touch.phase = TouchPhase::kMoved;
}

void TouchTracker::Up(std::int64_t device_finger, glm::vec2 position, TouchPhase ending) {
  const int found = Find(device_finger);
  if (found < 0) return;
  // Records the final position and delta first; a kMoved set here is overwritten by the ending
  // below.
  Move(device_finger, position);
  Touch& touch = touches_[static_cast<std::size_t>(found)];
  Follow& follow = follows_[static_cast<std::size_t>(found)];
  if (touch.phase == TouchPhase::kBegan) {
    follow.ending_deferred = true;  // the game sees it go down before it sees it lift
    follow.deferred_end = ending;
  } else {
    touch.phase = ending;
  }
}

void TouchTracker::CancelAll() {
  for (const Follow& follow : std::vector<Follow>(follows_)) {
    const int found = Find(follow.device_finger);
    if (found >= 0) Up(follow.device_finger, touches_[static_cast<std::size_t>(found)].position, TouchPhase::kCanceled);
  }
}

int TouchTracker::FreeFingerId() const {
  for (int id = 0;; ++id) {
    // Ended touches still listed keep their numbers: with 0 and 2 listed, the next finger gets 1.
    if (std::none_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; })) return id;
  }
}

// The finger still down with this device id, or -1.
int TouchTracker::Find(std::int64_t device_finger) const {
  for (std::size_t i = 0; i < follows_.size(); ++i) {
    // A held-back end counts as lifted although its phase still reads kBegan.
    if (follows_[i].device_finger != device_finger || follows_[i].ending_deferred || IsOver(touches_[i].phase))
      continue;
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
