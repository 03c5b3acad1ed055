#pragma once
// The component on every element of the touch HUD: a pedal, a button, the steering wheel, the gear gate and
// its handle, the on-foot touch area or the chat. It places and sizes its element from the active scheme,
// fades it in and down, takes the pointer events on its picture and hands the element's actions to the HUD.
// Three kinds read their own input: the steering wheel (hud_wheel.cpp), the H-pattern gate with its handle
// (gear_gate.cpp) and the on-foot area, which reads the fingers itself (on_foot_area.cpp).

#include <glm/glm.hpp>

#include <map>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/geometry.h"
#include "world/hud/control_scheme.h"

namespace platform {
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace platform

namespace talvyn {

class Control;

class ControlEventHandler : public platform::Component,
                            public platform::PointerDownHandler,
                            public platform::PointerUpHandler,
                            public platform::DragHandler {
 public:
  enum class FingerControlKind { rotation = 0, moving = 1, empty = 2 };
  struct FingerTough {
    glm::vec2 pointerPos{0};  // screen px where the finger went down
    FingerControlKind fingerControlKind = FingerControlKind::empty;
  };

  // The element's picture tint while a finger holds it.
  static constexpr platform::Color kPressedTint{0.7f, 1, 0.7f, 1};
  // Elements with small sizes are drawn at this share of their size.
  static constexpr float kSmallZoom = 0.75f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnPointerDown(const platform::PointerEventData& event) override;
  void OnPointerUp(const platform::PointerEventData& event) override;
  void OnDrag(const platform::PointerEventData& event) override;

  // Places and sets the element up from the active scheme.
  void LoadElement();
  void SetActive(bool bActive, float newTransparency);
  // Moves the element off the screen.
  void HideElement();
  void UpdateImageTransparency();
  // The screen point as fractions of the drawn picture (0 left or bottom, 1 right or top); false, with 0,0,
  // when it cannot be mapped.
  static bool GetPositionOnImage01(const platform::Image& picture, glm::vec2 screen_point, glm::vec2& out);

  // --- The gear gate ---
  void GetGearboxHandle();
  void UpdateGear(int gear);
  void ShowHandlePos(glm::vec2 relative);
  void ShowGearPos(int gear);

  ceType eType = ceType::ceAccelerator;
  platform::Handle<platform::Image> image;
  platform::Handle<Control> c;
  float load_time = 0;  // s, game clock: the fade cycle started
  float transparency = 0.3f;
  platform::Handle<platform::RectTransform> rt;
  platform::Handle<platform::CanvasScaler> cs;
  glm::vec2 rr{0};  // canvas units, the size of the HUD canvas
  bool active = false;
  glm::vec2 defSize{0};
  glm::vec2 ScreenDefSize{0};
  float zoom = 1;
  bool awake = false;
  bool pressed = false;
  // Steering wheel.
  float maximumSteeringAngle = 0;  // degrees
  float wheelAngle = 0;            // degrees, positive clockwise
  float wheelPrevAngle = 0;        // degrees
  platform::Handle<platform::RectTransform> rectT;
  float dx = 0;
  glm::vec2 centerPoint{0};  // screen px
  platform::Rect _rect;      // screen px: left, top, width, height
  // Gear gate.
  bool dragGear = false;
  platform::Handle<platform::RectTransform> rt_handle;
  glm::vec2 slits{0};
  int small_sizes = 0;
  float a2 = 0;
  platform::Color TransparentColor{0, 0, 0, 0}, WhiteColor{1, 1, 1, 0}, BlackColor{1, 1, 1, 0.3f};
  platform::Handle<platform::Image> chatBackImage;
  glm::vec2 pointerPos{0};
  glm::vec2 startSizeDelta{0};
  std::map<int, FingerTough> downPos;

 private:
  bool HudActive() const;
  void AcceptTouches();
  void Place(const ControlElement& entry);
  void SetUpKind();
  void SetUpEvacuation();
  void Fade();
  void PaintChat();
  void RunPointerUpCommand();
  // Steering wheel (hud_wheel.cpp).
  void SetUpWheel();
  float ScaledFingerAngle(glm::vec2 finger);
  void DragWheel(glm::vec2 finger);
  void WheelFrame();
  // Gear gate (gear_gate.cpp).
  void GrabGate(glm::vec2 finger);
  void DropGate(glm::vec2 finger);
  // On-foot area (on_foot_area.cpp).
  void ReadFingers();
};

}  // namespace talvyn
