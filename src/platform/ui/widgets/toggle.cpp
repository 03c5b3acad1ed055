/*
 * Switches a check mark on and off and keeps the toggles of a group exclusive. Changes go through
 * Set, which may refuse to turn the last one off, and which has the group turn the others off when
 * one turns on. The group's list is kept up by SetGroup alone.
 */
#include "platform/ui/widgets/toggle.h"

#include <algorithm>

namespace platform {

void Toggle::Start() {
  Selectable::Start();
  ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) {
    // Dropping this toggle first keeps it from being listed twice when the same group is set
    // again; dead handles go too.
    std::erase_if(old->toggles_, [&](const Handle<Toggle>& t) { return !t || t == this; });
  }
  group_ = group;
  if (group) {
    group->toggles_.emplace_back(*this);
    // A toggle that joins while on takes over: the one that was on turns off.
    if (is_on_) group->TurnedOn(*this);
  }
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* in_group = group_.get();
  if (!on && in_group && !in_group->allowSwitchOff && is_on_) {
    // The last toggle that is on stays on.
    if (in_group->ActiveToggles().size() <= 1) return;
  }
  if (on == is_on_) return;
  is_on_ = on;
  ShowGraphic();
  // The others turn off, and notify, before this toggle's own callbacks run, even when this one
  // was set without notifying.
  if (on && in_group) in_group->TurnedOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
  if (Graphic* check = graphic.get()) check->SetEnabled(is_on_);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!is_on_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Handle<Toggle>& held : toggles_) {
    if (Toggle* toggle = held.get(); toggle && toggle->isOn()) on.push_back(toggle);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  const bool allowed = allowSwitchOff;
  // Without this, Set would refuse to turn off the last toggle.
  allowSwitchOff = true;
  for (Toggle* toggle : ActiveToggles()) toggle->SetIsOn(false);
  allowSwitchOff = allowed;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
  const bool allowed = allowSwitchOff;
  allowSwitchOff = true;
  for (Toggle* other : ActiveToggles()) {
    if (other != &toggle) other->SetIsOn(false);
  }
  allowSwitchOff = allowed;
}

}  // namespace platform
