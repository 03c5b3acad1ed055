#pragma once
// A lamp's glow that fades as the camera moves off the lamp's axis and with distance. It is worked out
// `refreshRate` times a second, not every frame.

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class LensFlare;
class Transform;
}  // namespace platform

namespace talvyn {

class CarLamp : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  // The share of the glow seen at `angle` degrees off the lamp's axis: full on the axis, fading to nothing
  // toward 89 degrees; beside and behind the lamp it is full again.
  static float BrightnessFactor(float angle);
  // The glow's strength for that share at `distance` m from the camera; finite even at 0.
  static float FlareBrightness(float brightnessK, float flareBrightness, float distance);

  platform::Handle<platform::LensFlare> flare;
  platform::Handle<platform::Transform> myTransform;
  platform::Handle<platform::Transform> camTransform;  // the main camera's, when the lamp starts
  float intensity = 1;
  platform::Color color{1, 1, 1, 1};
  float flareBrightness = 1.5f;
  float refreshRate = 30;   // 1/s
  float refreshTimer = 0;   // s
  float angle = 0;          // degrees between the lamp's axis and the way to the camera
  float distanceTocam = 0;  // m
  float brightnessK = 0;
  float finalFlareBrightness = 0;

 private:
  void Refresh();
};

}  // namespace talvyn
