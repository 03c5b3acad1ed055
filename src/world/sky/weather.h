#pragma once
// The small weather pieces around the sky: a factory mission's scripted weather, the rain curtain that stays
// in front of the camera, and the cloud layer's component.

#include <functional>
#include <memory>

#include "platform/render/shader.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Sky;

// Ramps a mission's weather up over the last seconds before `weather_time` once the mission starts, and
// fires the mission's action once at `trigger_time`.
class KorWeather : public platform::Component {
 public:
  static constexpr float kRampLength = 20;       // s over which the weather grows to full
  static constexpr float kRainAboveCar = 5;      // m
  static constexpr float kFogDensityScale = 20;  // full weather gives a fog density of 1/20 per m

  platform::Handle<platform::Object> rain;
  float weather_time = 0;  // s after the mission's start when the weather is full
  float startTime = 0;     // s of level time when the mission started
  platform::Handle<Sky> sky;
  float weather_lerp = 0;  // 0 clear .. 1 full weather
  platform::Handle<platform::Component> gameControl;
  std::function<void()> trigger_action;
  float trigger_time = 0;  // s after the mission's start
  bool triggered = false;
  bool activated = false;

  void Start() override;
  void Update() override;
  void Activate();
};

// Keeps the rain in front of the camera wherever it looks.
class RainFollow : public platform::Component {
 public:
  static constexpr float kAhead = 30;  // m along the camera's view

  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::Transform> own_;
  platform::Handle<platform::Transform> camera_;
};

// The cloud layer's renderer; it keeps the shader it was given.
class EasyCloudsAdapter : public platform::Component {
 public:
  std::shared_ptr<platform::Shader> shader;

  void Start() override;
};

}  // namespace talvyn
