/*
 * Each frame the control measures the time since the garage's last page change, less addedtime,
 * and lets Step open or close each hint by that figure. All hints and outside callers share the
 * single bubble in mes, and ShowMessage both places and fills it. A caller that asks for addtime
 * starts a hold-back, during which addedtime grows as fast as the clock and so freezes the hints'
 * own time.
 */
#include "garage/hints/help_message_control.h"

#include "core/helpers/t4.h"
#include "core/ui/help_message.h"
#include "garage/hub/garage.h"
#include "garage/hub/garage_operations.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {
constexpr float kLeftEdge = 5;  // canvas units: anchors closer to the left edge than this step away from it
constexpr float kStep = 5;      // canvas units
}  // namespace

float HelpMessageControl::now() const { return static_cast<float>(world().time().time); }

void HelpMessageControl::Start() {
  addedtime = 0;
  active = world().settings().GetInt(kStoredKey, 1);
  if (!_garage) _garage = world().Find<garage>(garage::kObjectName);
  if (!mes) mes = world().Find<HelpMessage>(HelpMessage::kObjectName);
}

void HelpMessageControl::Update() {
  if (active != 1 || !_garage) return;
  const GarageMode page = _garage->mode;
  // For example, 12 s after a page change with addedtime at 8, a hint sees 4 s, so one with a
  // showTime of 5 waits another second.
  for (HelperDescription& hint : helpers) Step(hint, page, now() - _garage->LastSwitchModeTime - addedtime);
  if (!addingtime) return;
  addedtime = now() - addtimestart;
  // addedtime keeps its value when the counting ends, so the hints go on from where they stood
  // instead of jumping ahead.
  if (addedtime > kMostAddedTime) addingtime = false;
}

void HelpMessageControl::Step(HelperDescription& hint, GarageMode page, float since_page) {
  const bool on_page = page == hint.mode;
  const bool in_window = since_page > hint.showTime && since_page < hint.hideTime;
  if (!hint.active && on_page && in_window && !hint.showed) showHelper(hint);
  // A page change restarts the clock, so an open hint can also fall below its showTime, and that
  // closes it too.
  if (hint.active && (!on_page || since_page < hint.showTime || since_page > hint.hideTime)) hideHelper(hint);
}

void HelpMessageControl::showHelper(HelperDescription& hint) {
  if (!hint.messageEN.empty()) ShowMessage(hint.messageEN, hint.messageRU, hint.anchorObject.get(), false);
  hint.active = true;
  // Set before the operation is looked up, so an unknown name is logged once and not on every
  // frame of the window.
  hint.showed = true;
  if (hint.method.empty() || !_garage) return;
  if (!RunGarageOperation(*_garage, hint.method))
    platform::log::Warning("a hint names no garage operation \"{}\"", hint.method);
}

void HelpMessageControl::hideHelper(HelperDescription& hint) {
  if (mes) mes->Deactivate();  // no effect on a bubble that is hidden or fading already
  hint.active = false;
  addingtime = false;
}

void HelpMessageControl::ShowMessage(const std::string& messageEN, const std::string& messageRU,
                                     platform::Object* anchorObject, bool addtime) {
  if (addtime) {
    addtimestart = now();
    addingtime = true;
  }
  if (!mes) return;
  if (anchorObject) {
    platform::RectTransform& anchor = platform::RectTransform::Of(*anchorObject);
    platform::RectTransform& bubble = platform::RectTransform::Of(mes->object());
    // The parent and the anchors come before the position, because an anchored position is
    // measured from both.
    mes->transform().SetParent(anchorObject->transform().parent(), false);
    CopyAnchors(anchor, bubble);
    bubble.SetAnchoredPosition(anchor.anchoredPosition());
  }
  mes->ShowMessage(T4::LangStr(messageEN, messageRU));
}

glm::vec2 HelpMessageControl::GetDeltaPosition(const platform::RectTransform& anchor) {
  return {anchor.anchoredPosition().x < kLeftEdge ? kStep : 0, kStep};
}

void HelpMessageControl::SetAnchors(platform::RectTransform& rect, float anchorMinX, float anchorMinY, float anchorMaxX,
                                    float anchorMaxY, float pivotX, float pivotY) {
  rect.SetAnchors({anchorMinX, anchorMinY}, {anchorMaxX, anchorMaxY});
  rect.SetPivot({pivotX, pivotY});
}

void HelpMessageControl::CopyAnchors(const platform::RectTransform& from, platform::RectTransform& to) {
  to.SetAnchors(from.anchorMin(), from.anchorMax());
  to.SetPivot(from.pivot());
}

}  // namespace talvyn
