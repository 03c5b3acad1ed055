#pragma once
// The on-screen handle of a lock: a round button drawn over the lock's place on the screen, with the caption of
// what a tap will do. It shows once the car camera's look-at point comes within 10 m of the lock, faint at
// first and fully from about 3 m, fading between its states; a tap works the lock. Its template is
// "GUI/screenHandle"; the handles gather under the canvas object "screenHandles".

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Canvas;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class CarCamera;
class Lock;

class ScreenHandleUI : public platform::Component {
 public:
  enum class ScreenHandleStatus { shHidden = 0, shVisible = 1, shActive = 2 };

  static constexpr const char* kTemplate = "GUI/screenHandle";
  static constexpr const char* kParentName = "screenHandles";
  static constexpr const char* kNamePrefix = "screenHandle";
  static constexpr float kHiddenBeyond = 100;  // m², squared distance from the camera's look-at point
  static constexpr float kActiveWithin = 10;   // m²
  static constexpr float kFaintAlpha = 0.25f;

  void Start() override;
  void Update() override;

  // Binds the handle to its lock, standing at `lockTransform`.
  void Init(platform::Transform& lockTransform, Lock& lock);
  // The handle's button: works its lock as this player.
  void OnClick();
  void SetLabel(const std::string& text);
  // One step of the fade towards goAlpha.
  void UpdateColors();
  // The status and target opacity for the current SquareCamDistance.
  void ComputeStatusAndAlpha();
  // Whether the handle's pictures and texts take taps.
  void SetRaycastTarget(bool value);

  // --- Set by the template ---
  std::vector<platform::RawImage*> images;  // fade together with the labels, drawn white
  std::vector<platform::Text*> labels;
  platform::RawImage* textBack = nullptr;  // behind the text, drawn black

  ScreenHandleStatus status = ScreenHandleStatus::shHidden;
  platform::Handle<platform::Transform> tr;  // the lock's
  platform::Handle<platform::Transform> cam;
  platform::Handle<CarCamera> cc;
  platform::Handle<platform::Camera> camera;
  float SquareCamDistance = 0;  // m²
  platform::RectTransform* rt = nullptr;
  platform::Handle<platform::Canvas> canvas;
  float alpha = 0;
  float goAlpha = 1;
  platform::Handle<Lock> _lock;

 private:
  void Place();
  // The lock is behind the camera: its point on the screen would be a mirror image.
  bool LockBehindCamera() const;
};

}  // namespace talvyn
