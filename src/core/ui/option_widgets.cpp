/*
 * The widgets load a stored int when they wake, start or are enabled, and store it again on a
 * click. Loading sets dropdowns and toggles without notifying, so showing a stored value doesn't
 * pass for a click.
 */
#include "core/ui/option_widgets.h"

#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn {

void DropdownSaver::ShowStored() {
  if (auto* dropdown = GetComponent<platform::Dropdown>()) {
    dropdown->SetValueWithoutNotify(world().settings().GetInt(KeyName, DefaultValue));
  }
}

void DropdownSaver::OnClick() {
  if (auto* dropdown = GetComponent<platform::Dropdown>()) world().settings().SetInt(KeyName, dropdown->value());
}

void DropdownValueVisible::OnEnable() { dropdown_ = GetComponent<platform::Dropdown>(); }

void DropdownValueVisible::OnClick() {
  if (tr && dropdown_) tr->SetActive(dropdown_->value() == value_when_visible);
}

void CheckButton::Start() {
  auto* toggle = GetComponent<platform::Toggle>();
  if (!toggle) return;
  // With nothing stored, the toggle's state from the scene is the default. Any stored number but 0
  // counts as on.
  toggle->SetIsOnWithoutNotify(world().settings().GetInt(KeyName, toggle->isOn() ? 1 : 0) != 0);
}

void CheckButton::OnClick() {
  if (auto* toggle = GetComponent<platform::Toggle>()) world().settings().SetInt(KeyName, toggle->isOn() ? 1 : 0);
}

void OptionButton::Start() {
  // Of the buttons sharing a key, the one whose value matches marks itself and clears the others.
  // Select also writes the value, so a default is stored from the first start.
  if (world().settings().GetInt(KeyName, valueDefault) == value) Select();
}

void OptionButton::Select() {
  world().settings().SetInt(KeyName, value);
  for (platform::Object* mark : AllOptions) {
    if (mark) mark->SetActive(mark == MyOption);
  }
}

void OptionTabButton::ShowTab(std::size_t tab) {
  // Panels and underlines are walked separately, as their lists may differ in length. A tab past
  // the end, such as 3 with three panels, leaves all panels off.
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (panels[i]) panels[i]->SetActive(i == tab);
  }
  for (std::size_t i = 0; i < lnSelect.size(); ++i) {
    if (lnSelect[i]) lnSelect[i]->object().SetActive(i == tab);
  }
}

}  // namespace talvyn
