/*
 * Turns the locks found in the world into JSON records keyed by gate name, and finds the on-screen
 * handle of a named gate's lock. Both go through GateName, so a key read from the state is also a
 * name LockHandle accepts. Nothing is kept between calls: each walks the world's locks afresh.
 */
#include "content/pilot/gates_state.h"

#include <string>

#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/games/screen_handle_ui.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"

namespace talvyn::pilot {

namespace {

// The status indexes the table directly, so the names must stand in the order of the enum's
// values, and a new status needs its name here.
const char* StatusName(Door::DoorStatus status) {
  constexpr const char* kNames[] = {"dsOpened", "dsClosed", "dsOpening", "dsClosing"};
  return kNames[static_cast<int>(status)];
}

nlohmann::json HandleStatus(const Lock& lock) {
  if (!lock.handleUI) return nullptr;
  constexpr const char* kNames[] = {"shHidden", "shVisible", "shActive"};
  return kNames[static_cast<int>(lock.handleUI->status)];
}

// The gate a lock stands in: its parent's name, or its own without one.
std::string GateName(const Lock& lock) {
  const platform::Transform* parent = lock.transform().parent();
  return parent ? parent->object().name() : lock.object().name();
}

}  // namespace

nlohmann::json GatesState(platform::World& world) {
  nlohmann::json gates = nlohmann::json::object();
  for (Lock* lock : world.FindObjectsOfType<Lock>()) {
    nlohmann::json doors = nlohmann::json::array();
    // Starts false for a lock without doors. One door at dsOpened and another still at dsOpening
    // gives false.
    bool open = !lock->doors.empty();
    for (const platform::Handle<Door>& door : lock->doors) {
      if (!door) continue;
      doors.push_back(StatusName(door->status));
      open = open && door->status == Door::DoorStatus::dsOpened;
    }
    gates[GateName(*lock)] = {{"id", lock->id()},
                              {"step", lock->actionPos()},
                              {"caption", lock->GetThisActionName()},
                              {"handle", HandleStatus(*lock)},
                              {"doors", std::move(doors)},
                              {"open", open}};
  }
  return gates;
}

platform::Object* LockHandle(platform::World& world, std::string_view gate) {
  for (Lock* lock : world.FindObjectsOfType<Lock>()) {
    // A lock of this name without a handle is passed over and the search goes on.
    if (GateName(*lock) == gate && lock->handleUI) return &lock->handleUI->object();
  }
  return nullptr;
}

}  // namespace talvyn::pilot
