#pragma once
// The scene's graphics settings, on the object "TalvynSettings": applies what the player stored (quality
// level, far clip, clouds, hands, the frame-rate counter) and, while the scene runs, steers a detail level
// from 1 to 100 by the measured frame rate. The level sets the view distances of grass, trees and
// under-plants, whether lights cast shadows, whether the sky may show fog, and thins the road traffic when
// the frame rate collapses.

#include <array>

#include "core/graphics/frame_rate_meter.h"
#include "platform/math/color.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class RoadTraffic;
class SkyFog;

class TalvynSettings : public platform::Component {
 public:
  // Layers of the scenes whose cull distance follows the detail level.
  static constexpr int kUnderPlantLayer = 6;
  static constexpr int kGrassLayer = 7;
  static constexpr int kTreesLayer = 17;

  // Set on the scene's object.
  glm::vec2 LabelPosition{10, 10};  // px, the counter's top-left corner from the screen's top left
  float trees_default = 300;        // m of the trees' view distance that grow with the level, all at 100
  float grass_default = 200;        // m, the same for grass
  float under_plant_default = 130;  // m, the same for under-plants
  bool CAN_BE_FOG = true;           // the map allows fog

  FrameRateMeter meter;
  bool showFPS = false;
  bool autodetail = true;
  float lastUpdateDetailTime = 0;  // s of level time
  int detailLevel = 200;           // 1..100 once a step has run; before that what was stored, up to 200
  float level_01 = 0;              // detailLevel / 100 after the last step
  bool defaultShadows = false;     // the player allows shadows
  bool shadows = false;
  float mincutdistance = 200;  // m
  float fardistance = 800;     // m
  float cutdistance = 0;       // m
  float fov = 0;               // m, the main camera's far clip distance after waking
  platform::Handle<platform::Camera> mainCam;
  platform::Handle<platform::Component> sky;
  platform::Handle<platform::Component> road1, road2;
  bool control_road1 = false, control_road2 = false;
  std::array<float, platform::kLayerCount> distances{};  // m per layer; 0: the far clip distance
  // The stored view distances of the same names; the cull distances do not use them.
  float trees = 0, grass = 0, under_plant = 0;
  bool inited = false;

  void Awake() override;
  void Update() override;

  // Runs the wake step unless it has run; the level may bind its car before this component woke.
  void InitIfNeed();
  void UpdateSettings();
  void SaveDetailLevel();

  // The frame rate of the last measuring window.
  float fps() const { return meter.fps; }
  platform::Color counterColor() const;

 private:
  void FindRoads();
  void ReadStoredSettings();
  void SetUpCamera(int farclip);
  void SetLightShadows(bool on);
  void AdaptiveStep();
  void SetDetailLevel(int level);
  void HalveTraffic();
  void SetCullDistances();
  void DrawCounter();
  void ApplyClouds();
  void ApplyHands();
};

}  // namespace talvyn
