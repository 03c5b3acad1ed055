#pragma once
// The room as the map's objects in the room server's copy of the map see it: the component on the copy's
// "TalvynNetworkManager". The drag zones read the server's room clock and, as the program that runs the room,
// tell the clients of each phase change; the master chickens report where they are. Each call goes to the room
// server through the hooks it set.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"

namespace talvyn {

class RoomStandIn : public platform::Component, public RoomClockHost {
 public:
  struct Hooks {
    std::function<double()> roomClock;  // s
    std::function<void()> sendClock;
    // Chicken `id` is at `position` (m), facing `heading` degrees about the vertical.
    std::function<void(int id, glm::vec3 position, float heading)> chickenMoved;
  };

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  double roomClock() const override { return hooks_.roomClock ? hooks_.roomClock() : 0; }
  bool hostingRoom() const override { return true; }
  void SendServerTimeToAllClients() override {
    if (hooks_.sendClock) hooks_.sendClock();
  }
  void SendChickenPosition(std::uint8_t id, float x, float y, float z, float a) override {
    if (hooks_.chickenMoved) hooks_.chickenMoved(id, {x, y, z}, a);
  }

 private:
  Hooks hooks_;
};

}  // namespace talvyn
