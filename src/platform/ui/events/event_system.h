#pragma once
// Turns raw pointer samples into interface events, in the frame's pointer stage. Each pointer is tracked on
// its own, so one finger can hold a pedal while another turns the wheel. A pointer hits the front-most
// raycast target under it: canvases by sorting order, then later in the hierarchy in front.

#include <glm/glm.hpp>

#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/events/pointer_event_data.h"
#include "platform/ui/events/pointer_handlers.h"

namespace platform {

class Graphic;
class UiSystem;

enum class PointerPhase { kDown, kMove, kUp, kCancel };
enum class PointerKind {
  kTouch,  // exists only while down
  kMouse,  // hovers while up
};

struct PointerSample {
  int id = 0;
  glm::vec2 position{0};  // screen px, from the bottom left
  PointerPhase phase = PointerPhase::kMove;
  PointerKind kind = PointerKind::kTouch;
};

struct ScrollSample {
  int id = 0;
  glm::vec2 position{0};  // screen px
  glm::vec2 delta{0};     // wheel notches, up and right positive
};

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  float dragThreshold = 10;  // px a pointer moves while down before it drags

  // The input service's side: samples wait for the pointer stage, in the order given.
  void Feed(const PointerSample& sample) { queued_.push_back(sample); }
  void FeedScroll(const ScrollSample& sample) { queued_.push_back(sample); }
  void FeedText(std::string utf8) { queued_.push_back(std::move(utf8)); }
  void FeedKey(EditKey key) { queued_.push_back(key); }
  void Process();

  // The front-most raycast target under a screen point, or null.
  Graphic* Raycast(glm::vec2 screen_point) const;
  // Whether this point hits `object` or something inside it, not covered by anything else.
  bool IsReachable(const Object& object, glm::vec2 screen_point) const;

  Object* selected() const { return selected_.get(); }
  void SetSelected(Object* object);
  // True while an input field has focus: keys then do not reach the game.
  bool keyboardCaptured() const;

  // The pointers down or hovering now.
  const PointerEventData* pointer(int id) const;
  bool IsPointerOverInterface(int id) const;

 private:
  using Queued = std::variant<PointerSample, ScrollSample, std::string, EditKey>;

  void Apply(const PointerSample& sample);
  void Scroll(const ScrollSample& sample);
  void Move(PointerEventData& pointer);
  void Press(PointerEventData& pointer);
  void Release(PointerEventData& pointer, bool cancelled);
  void UpdateHover(PointerEventData& pointer, Object* hit);
  TextInputReceiver* FocusedReceiver() const;

  UiSystem& ui_;
  std::deque<Queued> queued_;
  std::map<int, PointerEventData> pointers_;
  std::map<int, std::vector<Handle<Object>>> entered_;  // per pointer: the objects it is inside, outermost first
  Handle<Object> selected_;
};

}  // namespace platform
