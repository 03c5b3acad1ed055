#pragma once
// What the level controller and its exits need of components built elsewhere in the world: the roads with
// their traffic, the online map's start lights, the rear-view mirror, the reflection-probe anchors and the
// mission databases. Each is found on its scene object (or the car) by the interface; a scene without it
// skips the step.

#include <glm/glm.hpp>

#include <string>

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

// A road with its nav points ("Road1", "Road2"). Nav points run from 0 to NavCount() - 1 along the road.
class LevelRoad {
 public:
  virtual ~LevelRoad() = default;
  // Switches the road's traffic on.
  virtual void Activate() = 0;
  virtual int NavCount() const = 0;
  virtual glm::vec3 NavPosition(int nav) const = 0;
  // A closed nav point is never a place to put a car back on.
  virtual bool NavClosed(int nav) const = 0;
  virtual int NavLanesCount(int nav) const = 0;
  virtual glm::vec3 NavLanePoint(int nav, int lane) const = 0;
};

// The start-light board of an online map ("RaceLights").
class StartLights {
 public:
  virtual ~StartLights() = default;
  virtual void Activate() = 0;
};

// A renderer whose reflection probe follows the player car online.
class PlayerProbeAnchor {
 public:
  virtual ~PlayerProbeAnchor() = default;
  virtual void SetPlayerAsAnchor(platform::Transform& car) = 0;
};

// The rear-view mirror object made from "Effects/MirrorCamera".
class MirrorReflection {
 public:
  virtual ~MirrorReflection() = default;
  virtual void InitMirror() = 0;
};

// A car's own mirror surface, which shows what the mirror camera sees.
class CarMirror {
 public:
  virtual ~CarMirror() = default;
  virtual void Init(platform::Transform& mirror_camera) = 0;
};

// The factory missions' database ("Factory/FactoryDatabase").
class FactoryMissions {
 public:
  virtual ~FactoryMissions() = default;
  struct Texts {
    std::string description_en, description_ru;
    std::string sucess_en, sucess_ru;
    std::string failed_en, failed_ru;
  };
  // Whether the database has a record numbered `mission`.
  virtual bool HasMission(int mission) const = 0;
  // The car that mission record `mission` is driven with.
  virtual std::string MissionCar(int mission) const = 0;
  virtual Texts MissionTexts(int mission) const = 0;
  virtual void ApplyCarSettings(int mission, platform::Object& car) = 0;
};

// A mission's run on the object made from "Factory/FactoryMission<n>".
class MissionRun {
 public:
  virtual ~MissionRun() = default;
  virtual void StartMission() = 0;
};

}  // namespace talvyn
