#pragma once
// What the player's car controller needs of components that stand higher up or come later: the driver on
// foot and his hands, online play's networked car and name plates, the car's description and the world's
// ground query. Each is found on its object by the interface; a car or scene without it skips the step.

#include <glm/glm.hpp>

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

// The driver on foot, on the object made from "Props/racer2".
class DriverOnFoot {
 public:
  virtual ~DriverOnFoot() = default;
  // The car he got out of.
  virtual void SetCar(platform::Transform& car) = 0;
  // Whether he belongs to another player's car, so that online play moves him.
  virtual void UpdateNetShadow(bool netshadow) = 0;
  // Repaints his suit like the driver of that car.
  virtual void UpdateAllPaints(platform::Transform& car) = 0;
};

// The component on the car's hands object that animates the hands on the wheel.
class DriverHands {
 public:
  virtual ~DriverHands() = default;
  // s on the level clock when the touch HUD began a gesture: the right hand's gear change and starter turn,
  // the left hand's light switch.
  float rhandDownTime = 0, rhandDownStarterTime = 0, lhandDownTime = 0;
};

// Online play's networked car on the car root.
class NetworkedCar {
 public:
  virtual ~NetworkedCar() = default;
  // The user id of the player who owns the car.
  virtual int PlayerId() const = 0;
};

// The suit paint that online play's networked car carries for its owner's driver, found on the car root by
// the driver on foot of another player's car.
class NetworkedDriverSuit {
 public:
  virtual ~NetworkedDriverSuit() = default;
  // Dresses `driver` in the suit paint the owner published: the number of suit parts repainted, 0 while the car
  // carries no record that reads.
  virtual int PaintDriverSuit(platform::Object& driver) const = 0;
};

// A player's 2D or 3D name plate, which follows whatever is visible of that player.
class NamePlate {
 public:
  virtual ~NamePlate() = default;
  virtual void SetFollowed(platform::Transform& followed) = 0;
};

// The car template's description.
class CarDescription {
 public:
  virtual ~CarDescription() = default;
  // The windows are see-through, so the seated driver figure must vanish while he is out.
  virtual bool transparentWindows() const = 0;
};

// The world's ground query on the scene object "TalvynPhysics".
class TerrainHeightQuery {
 public:
  virtual ~TerrainHeightQuery() = default;
  // The height of the ground under a point, or -12000 m where there is none.
  virtual float GetTerrainHeightUnderFeet(glm::vec3 point) const = 0;
};

}  // namespace talvyn
