#pragma once
// What the core asks of the room's network manager (the component on the object "TalvynNetworkManager"),
// which the online layer implements.

namespace talvyn {

class RoomRunMode {
 public:
  virtual ~RoomRunMode() = default;
  // Runs as a dedicated server with no local player.
  virtual bool IsServerOnly() const = 0;
};

}  // namespace talvyn
