#pragma once
// The dynamometer: the component on the scene object "Dynamometer" of the scene "dynamometer". When the scene
// stands it puts the player's car on the rollers; once the car's parts are fitted it runs the engine up at
// full throttle in a fixed gear against the rollers' load, takes one torque and power sample a frame, and
// when the engine reaches its top speed (or the time is up) it draws the curves onto a copy of the screen's
// picture, fills the labels and stores the car's figures for the garage. The camera watches the car during
// the run and then turns to the screen. The screen's material is shared beyond the scene, so every way out
// puts its own picture back first.

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "garage/dyno/dyno_scale.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
class Object;
class Texture;
class Transform;
}  // namespace platform

namespace talvyn {

class Drivetrain;
class Upgradable;

class Dynamometer : public platform::Component {
 public:
  static constexpr const char* kObjectName = "Dynamometer";
  static constexpr const char* kSceneName = "dynamometer";

  void Awake() override;
  void Update() override;

  // For the scene's buttons: back to the garage, a new run, and the screen's own picture put back.
  void Exit();
  void Reload();
  void RestoreTexture();

  // One line of pixels from (x0, y0) towards (x1, y1); the end pixel is left to the caller.
  static void DrawLine(platform::Texture& texture, int x0, int y0, int x1, int y1, platform::Color colour);

  // --- From the scene ---
  std::shared_ptr<platform::Material> screen_material;  // its main picture is the graph's background
  platform::Handle<platform::Transform> cam1, cam2;     // camera poses during and after the run
  float time_to_rev = 10;                               // s: the run's time limit, and the rollers' load

  // --- Run time ---
  std::array<int, dyno::kScaleSteps> gr_vals{};
  std::vector<int> nm, ps;  // N·m and hp by slot
  int nm_cur = 0, ps_cur = 0;
  int nm_min = 0, ps_min = 0;
  int nm_max = 1, ps_max = 1;
  int nm_max_rpm = 0, ps_max_rpm = 0;
  int gr_max_rpm = 0;  // rpm at the axis's end
  bool test_finish = false;
  float test_finish_time = 0;  // s since the scene loaded
  std::shared_ptr<platform::Texture> srcTex, destTex;
  platform::Handle<platform::Object> car;
  std::string CarName;
  platform::Handle<Upgradable> u;
  platform::Handle<Drivetrain> dt;
  platform::Handle<platform::Transform> cam;

 private:
  void LoadPlayerCar();
  void PlaceRollers();
  void PrepareDrivetrain();

  // The run, one frame at a time (dyno_run.cpp).
  bool ShouldStop() const;
  void FinishTest();
  void Measure();
  void MoveCamera();

  // The graph, labels, captions and stored figures at the run's end (dyno_graph.cpp).
  void DrawGraph();
  void FillValueLabels(const char* prefix, int smallest, int top);
  void FillRpmLabels();
  void DrawCurves(int power_top, int torque_top);
  void WriteCaptions();
  void StoreFigures();
};

}  // namespace talvyn
