/*
 * Stores the player's first choices and switches panels by the current language. The steering and
 * time buttons share ShowFollowUp, while the mode button toggles between its language panel and
 * the options.
 */
#include "core/ui/first_run_buttons.h"

#include "core/ui/lang_widgets.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr const char* kGyroKey = "UseGyro";
constexpr const char* kDayTimeKey = "DayTime";
constexpr const char* kLabelChild = "Label";

}  // namespace

// A language other than EN or RU hides both language panels, along with the time panel.
void FirstRunPanels::ShowFollowUp(platform::World& world) const {
  const std::string lang = CurrentLang(world);
  platform::SetActiveIfAny(EnPanel, lang == "EN");
  platform::SetActiveIfAny(RuPanel, lang == "RU");
  platform::SetActiveIfAny(TimePanel, false);
}

void BtnControl::Start() {
  platform::Transform* label = transform().Find(kLabelChild);
  if (auto* text = label ? label->object().GetComponent<LangLabel>() : nullptr) text->UpdateText();
}

void BtnControl::OnClick() {
  // Steering goes to the settings store, unlike the time of day, which goes to the plain one.
  world().settings().SetBool(kGyroKey, useGyro);
  ShowFollowUp(world());
}

// The sky reads the time of day from the plain store when the next scene starts.
void BtnTime::OnClick() {
  world().plainSettings().SetFloat(kDayTimeKey, time);
  ShowFollowUp(world());
}

void BtnTimeSelMode::OnClick() {
  const std::string lang = CurrentLang(world());
  // Only the current language's panel is touched; the other keeps its state.
  if (lang == "EN") platform::SetActiveIfAny(EnPanel, !showOptions);
  if (lang == "RU") platform::SetActiveIfAny(RuPanel, !showOptions);
  platform::SetActiveIfAny(OptionsPanel, showOptions);
}

}  // namespace talvyn
