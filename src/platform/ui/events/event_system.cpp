/*
 * Drains one queue of input in order and turns each item into calls on handler components. A
 * pointer sample is raycast first, then updates that pointer's record and the chain of objects it
 * is inside; a scroll goes to the nearest scroll handler, and text and edit keys go to the focused
 * receiver on the selected object. A press fixes the targets for up, click and drag, and later
 * moves and the release work from those stored targets. Objects are kept between events as
 * handles, because a handler may destroy them.
 */
#include "platform/ui/events/event_system.h"

#include <algorithm>

#include "platform/ui/events/dispatch.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

using ui_events::NearestImplementing;
using ui_events::Send;

// The object and its ancestors, outermost first.
std::vector<Handle<Object>> Chain(Object* object) {
  // Collected from the object upwards, then reversed. A null object gives an empty chain, which
  // UpdateHover treats as having left everything.
  std::vector<Handle<Object>> chain;
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
    chain.emplace_back(at->object());
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

bool Holds(const std::vector<Handle<Object>>& chain, const Handle<Object>& object) {
  return std::find(chain.begin(), chain.end(), object) != chain.end();
}

}  // namespace

void EventSystem::Process() {
  while (!queued_.empty()) {
    // Taken off the queue before it is dispatched, so a handler may feed more input; what it feeds
    // goes to the back and is handled within this same call.
    Queued next = std::move(queued_.front());
    queued_.pop_front();
    if (const auto* sample = std::get_if<PointerSample>(&next)) {
      Apply(*sample);
    } else if (const auto* scroll = std::get_if<ScrollSample>(&next)) {
      Scroll(*scroll);
    } else if (TextInputReceiver* receiver = FocusedReceiver()) {
      // The receiver is looked up anew for each item, so text queued behind a press can reach a
      // field which that press has just focused. With no focused receiver the text or key is
      // dropped.
      if (const auto* text = std::get_if<std::string>(&next)) {
        receiver->OnTextInput(*text);
      } else {
        receiver->OnEditKey(std::get<EditKey>(next));
      }
    }
  }
}

void EventSystem::Apply(const PointerSample& sample) {
  // Must be read before the lookup below creates the record. A pointer's first sample gets a zero
  // delta: first seen at (300, 200) it reports (0, 0), and a next sample at (304, 200) reports (4,
  // 0).
  const bool known = pointers_.contains(sample.id);
  PointerEventData& pointer = pointers_[sample.id];
  pointer.pointerId = sample.id;
  pointer.delta = known ? sample.position - pointer.position : glm::vec2(0);
  pointer.position = sample.position;
  Graphic* hit_graphic = Raycast(sample.position);
  Object* hit = hit_graphic ? &hit_graphic->object() : nullptr;
  pointer.hovered = hit;

  switch (sample.phase) {
    case PointerPhase::kDown:
      // A second down without an up ends the earlier press as cancelled, so its handlers still
      // hear up and end of drag, but no click. Hover is updated before the press so that enter
      // arrives ahead of down.
      if (pointer.down) Release(pointer, true);
      UpdateHover(pointer, hit);
      Press(pointer);
      break;
    case PointerPhase::kMove:
      UpdateHover(pointer, hit);
      Move(pointer);
      break;
    case PointerPhase::kUp:
    case PointerPhase::kCancel:
      // The last position counts as a move first, so a jump that arrives only with the up can
      // still start a drag. With a threshold of 10, down at (100, 100) and up at (100, 130) drags
      // if there is a drag target.
      Move(pointer);
      Release(pointer, sample.phase == PointerPhase::kCancel);
      // A lifted touch is inside nothing, so its whole chain gets exit events before both records
      // go. UpdateHover indexes entered_, so the erase has to follow it. `pointer` refers into
      // pointers_ and must not be used after the erase.
      if (sample.kind == PointerKind::kTouch) {
        UpdateHover(pointer, nullptr);
        pointers_.erase(sample.id);
        entered_.erase(sample.id);
      } else {
        UpdateHover(pointer, hit);
      }
      break;
  }
}

// Fills a temporary record instead of the pointer's stored one, so a scroll disturbs no press,
// drag or hover state, and handlers see the press fields at their defaults.
void EventSystem::Scroll(const ScrollSample& sample) {
  PointerEventData event;
  event.pointerId = sample.id;
  event.position = sample.position;
  event.scrollDelta = sample.delta;
  Graphic* hit = Raycast(sample.position);
  event.hovered = hit ? &hit->object() : nullptr;
  Object* target = NearestImplementing<ScrollHandler>(event.hovered.get());
  Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(event); });
}

void EventSystem::Press(PointerEventData& pointer) {
  pointer.down = true;
  pointer.dragging = false;
  pointer.eligibleForClick = true;
  pointer.pressPosition = pointer.position;
  Object* hit = pointer.hovered.get();
  // Null when nothing selectable lies under the pointer, which clears the selection. OnDeselect
  // and OnSelect therefore run before OnPointerDown.
  SetSelected(NearestImplementing<SelectHandler>(hit));

  // Found before any handler runs: a handler may change the hierarchy.
  Object* press = NearestImplementing<PointerDownHandler>(hit);
  Object* click = NearestImplementing<PointerClickHandler>(hit);
  Object* drag = NearestImplementing<DragHandler>(hit);
  // When nothing takes the down, the click target stands in as the pressed object, so it can still
  // receive OnPointerUp.
  pointer.pointerPress = press ? press : click;
  pointer.pointerClick = click;
  pointer.pointerDrag = drag;
  Send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(pointer); });
}

void EventSystem::Move(PointerEventData& pointer) {
  // Without a drag target, travel never cancels the click; only where the pointer is released
  // matters then.
  if (!pointer.down) return;
  Object* drag = pointer.pointerDrag.get();
  if (!drag) return;
  // Measured in a straight line from the press, not summed over samples. With a threshold of 10
  // and a press at (100, 100), (106, 106) is about 8.5 away and does nothing, while (108, 108) is
  // about 11.3 away and starts the drag.
  if (!pointer.dragging && glm::length(pointer.position - pointer.pressPosition) >= dragThreshold) {
    pointer.dragging = true;
    Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer); });
    // A drag taken by another object (a list under a button) ends the press: no click follows.
    if (Object* press = pointer.pointerPress.get(); press != drag) {
      Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer); });
      pointer.eligibleForClick = false;
      pointer.pointerPress.reset();
      pointer.pointerClick.reset();
    }
  }
  // The move that starts a drag also delivers its first OnDrag. The target is read from its handle
  // again because OnBeginDrag may have destroyed it.
  if (pointer.dragging && pointer.delta != glm::vec2(0)) {
    Send<DragHandler>(pointer.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(pointer); });
  }
}

void EventSystem::Release(PointerEventData& pointer, bool cancelled) {
  Send<PointerUpHandler>(pointer.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(pointer); });
  // The click target is worked out again from what is under the pointer now and must match the one
  // found at the press. Sliding from a button's label to its icon still clicks; sliding off the
  // button does not.
  Object* click = NearestImplementing<PointerClickHandler>(pointer.hovered.get());
  if (!cancelled && pointer.eligibleForClick && click && pointer.pointerClick == click) {
    ++pointer.clickCount;
    Send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(pointer); });
  }
  if (pointer.dragging) {
    Send<EndDragHandler>(pointer.pointerDrag.get(), [&](EndDragHandler& h) { h.OnEndDrag(pointer); });
  }
  // Cleared only after the handlers have run, so they still see the press and drag state they are
  // being told about.
  pointer.down = false;
  pointer.dragging = false;
  pointer.eligibleForClick = false;
  pointer.pointerPress.reset();
  pointer.pointerClick.reset();
  pointer.pointerDrag.reset();
}

void EventSystem::UpdateHover(PointerEventData& pointer, Object* hit) {
  std::vector<Handle<Object>>& entered = entered_[pointer.pointerId];
  const std::vector<Handle<Object>> now = Chain(hit);
  // The old chain is copied and the new one stored before any handler runs. Going from button A to
  // button B in one panel, the chains are root, panel, A and root, panel, B: only A exits and only
  // B enters.
  const std::vector<Handle<Object>> before = entered;
  entered = now;
  // Exits run innermost first and enters outermost first, so a child is left before its parent and
  // entered after it.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    if (!Holds(now, *it)) Send<PointerExitHandler>(it->get(), [&](PointerExitHandler& h) { h.OnPointerExit(pointer); });
  }
  for (const Handle<Object>& object : now) {
    if (!Holds(before, object)) {
      Send<PointerEnterHandler>(object.get(), [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    }
  }
}

Graphic* EventSystem::Raycast(glm::vec2 screen_point) const { return ui_.Raycast(screen_point); }

bool EventSystem::IsReachable(const Object& object, glm::vec2 screen_point) const {
  const Graphic* hit = Raycast(screen_point);
  if (!hit) return false;
  // A hit on a descendant counts, so a label lying over its own button does not make the button
  // unreachable.
  return &hit->object() == &object || hit->transform().IsChildOf(object.transform());
}

void EventSystem::SetSelected(Object* object) {
  Handle<Object> next(object);
  // Selecting the same object again sends nothing. Otherwise selected_ changes before the handlers
  // run, so selected() already gives the new object inside OnDeselect.
  if (next == selected_) return;
  Object* previous = selected_.get();
  selected_ = next;
  Send<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
  Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

TextInputReceiver* EventSystem::FocusedReceiver() const {
  Object* object = selected_.get();
  if (!object) return nullptr;
  // Being selected is not enough: a component on the object must also report text focus, and the
  // first that does wins.
  for (TextInputReceiver* receiver : object->GetComponents<TextInputReceiver>()) {
    if (receiver->hasTextFocus()) return receiver;
  }
  return nullptr;
}

bool EventSystem::keyboardCaptured() const { return FocusedReceiver() != nullptr; }

const PointerEventData* EventSystem::pointer(int id) const {
  auto found = pointers_.find(id);
  // The map keeps this address valid while other pointers come and go, but a touch's record
  // disappears when it is lifted or cancelled.
  return found == pointers_.end() ? nullptr : &found->second;
}

bool EventSystem::IsPointerOverInterface(int id) const {
  // Answers from the last processed sample without a new raycast, and is false for a pointer that
  // has no record.
  const PointerEventData* data = pointer(id);
  return data && data->hovered;
}

}  // namespace platform
