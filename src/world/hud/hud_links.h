#pragma once
// What the touch HUD needs of the components beside and above it: the level controller, the online room's
// network manager and the garage's account. Each is found by its scene object's name and this interface; a
// scene without it skips the step.

#include <string>

namespace platform {
class Object;
}

namespace talvyn {

class ControlEventHandler;

// The level controller on "GameControl".
class HudLevel {
 public:
  virtual ~HudLevel() = default;
  // The player's car root, once it is spawned; null before.
  virtual platform::Object* PlayerCar() = 0;
  virtual bool InFactoryMode() const = 0;
  // Puts the player's car back onto the road.
  virtual void RestorePlayer() = 0;
  // The evacuation element of an offline level, which the level shows while a rewarded video is ready.
  virtual void SetEvacuateButton(ControlEventHandler& element) = 0;
};

// The online room's network manager on "TalvynNetworkManager".
class HudRoom {
 public:
  virtual ~HudRoom() = default;
  // Chat messages to the room server are of this kind.
  static constexpr int kClientSendChatMessageToServer = 2;

  // Leaves the room (as server, host or client).
  virtual void ExitRoom() = 0;
  // Sends one room message to the server over the client connection.
  virtual void SendMessageToServer(int messsageKind, int ClientId, const std::string& value) = 0;
};

// The garage hub on "garage", which holds the account of this device.
class HudAccount {
 public:
  virtual ~HudAccount() = default;
  virtual int AccountId() const = 0;
};

}  // namespace talvyn
