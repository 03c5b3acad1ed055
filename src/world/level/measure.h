#pragma once
// The test ground's acceleration measurement, on the object "measure": a clock that starts at the car's
// first forward motion along the strip (world +z from z = 0) and records the times to 100, 150 and 200 km/h,
// from 100 to 200 km/h, to 400 m and 1000 m, and the top speed. The best 0-100 km/h time is kept on the
// device, and a label elsewhere shows it.

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Rigidbody;
class Text;
}  // namespace platform

namespace talvyn {

class Drivetrain;
class GameControl;

// The stored best 0-100 km/h time in seconds; none reads as this, and so does a time below 3 s.
constexpr float kNoBestTime = 1000000;  // s

class Measure : public platform::Component {
 public:
  enum class mUnit { muKmh = 0, muSeconds = 1 };

  bool inited = false;
  platform::Handle<GameControl> gc;
  platform::Handle<platform::Object> car;
  platform::Handle<Drivetrain> dt;
  std::string lang = "EN";
  bool started = false;
  float start_time = 0;                                                                 // s, level clock
  float tracktime = 0;                                                                  // s
  float result_100kmh = 0, result_150kmh = 0, result_200kmh = 0, result_100200kmh = 0;  // s
  float result_400m = 0, result_1000m = 0;                                              // s
  float result_maxspeed = 0;                                                            // km/h
  bool score100kmh = false, score150kmh = false, score200kmh = false, score100200kmh = false;
  bool score400m = false, score1000m = false;
  // Scene data: the result labels, hidden until the start, and the waiting notice shown until then.
  platform::Text* la100kmh = nullptr;
  platform::Text* la150kmh = nullptr;
  platform::Text* la200kmh = nullptr;
  platform::Text* la100200kmh = nullptr;
  platform::Text* la400m = nullptr;
  platform::Text* la1000m = nullptr;
  platform::Text* laMaxSpeed = nullptr;
  platform::Text* laWait = nullptr;

  void Activate();
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;

  void UpdateLabels();
  std::string formatResult(bool recorded, std::string_view prefix, float value, std::string_view format,
                           mUnit unit) const;
  void SubmitScore100kmh();

 private:
  glm::vec3 CarVelocity() const;
  void RecordResults(glm::vec3 velocity, float z);
  void ShowResultLabels();
};

// The label that shows the stored best 0-100 km/h time.
class lbResult100kmh : public platform::Component {
 public:
  float best = kNoBestTime;  // s

  void Awake() override;
  void Start() override;
  void SetText(const std::string& text);
};

}  // namespace talvyn
