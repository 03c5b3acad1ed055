#pragma once
// An on-off control; in a group, at most one of the group's toggles is on.

#include <vector>

#include "platform/ui/callback_list.h"
#include "platform/ui/widgets/selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  CallbackList<bool> onValueChanged;
  Handle<Graphic> graphic;  // the check mark: shown while on

  void Start() override;
  void OnDestroy() override;

  bool isOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& event) override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool is_on_ = true;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // false: clicking the toggle that is on keeps it on

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  // A toggle of the group turned on: the others turn off.
  void TurnedOn(Toggle& toggle);

  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform
