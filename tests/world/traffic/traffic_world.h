#pragma once
// A small road for the traffic tests: flat ground on the terrain layer, a road "Road1" of nav points along a
// straight line or an arc, each with two lanes each way ("LaneForward0", "LaneForward1", "LaneBack0",
// "LaneBack1"), box traffic cars made from templates, and a box player car on the level controller that the
// test drives by setting its velocity.

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "world/level/player_car_source.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace traffic_test {

class FakeLevel : public platform::Component, public talvyn::PlayerCarSource {
 public:
  platform::Object* car = nullptr;
  platform::Object* PlayerCar() const override { return car; }
};

enum class Shape { kStraight, kCurved };

struct RoadSetUp {
  Shape shape = Shape::kStraight;
  int navs = 40;
  float spacing = 50;              // m between navs along the road
  float radius = 400;              // m, of the curved road's arc, which bends to the right
  int density = 1;                 // stored "TrafficDensity"
  bool player = true;              // a player car on "GameControl"
  glm::vec3 playerAt{9, 0.7f, 0};  // on the right verge of nav 0 of a straight road
  float speedLimit = 80;           // km/h at every nav
  // The traffic templates; the road draws from all of them.
  std::vector<std::string> templates = {"Traffic/Test"};
};

class TrafficWorld {
 public:
  static constexpr float kStep = 0.02f;  // s, one physics step a frame
  static constexpr int kPlayerLayer = 9;
  static constexpr float kLaneOffsets[4] = {1.75f, 5.25f, -1.75f, -5.25f};  // m right of the nav, per lane

  explicit TrafficWorld(RoadSetUp setUp = {});

  // A traffic template of a 4.4 m box of 1400 kg with a speed range in km/h and a power.
  void AddTemplate(const std::string& path, float min_kmh, float max_kmh, float power = 100);
  void Activate() { road->Activate(); }
  void Frames(int count = 1);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
  // Moves the player car along the road direction at this speed for the frames that follow.
  void DrivePlayer(glm::vec3 velocity) { playerVelocity = velocity; }

  // The nav point's position and its lane point's, as laid out.
  glm::vec3 NavAt(int nav) const;
  glm::vec3 LaneAt(int nav, int lane) const;
  std::vector<talvyn::KorTrafficCar*> Cars() const;

  RoadSetUp setUp;
  platform::World world;
  talvyn::KorRoad* road = nullptr;
  FakeLevel* level = nullptr;
  platform::Object* player = nullptr;
  platform::Rigidbody* playerBody = nullptr;
  glm::vec3 playerVelocity{0};

 private:
  void BuildGround();
  void BuildRoad();
  void BuildPlayer();
  glm::vec3 Tangent(int nav) const;
};

}  // namespace traffic_test
