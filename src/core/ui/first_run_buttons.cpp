#include "core/ui/first_run_buttons.h"

#include "core/ui/lang_widgets.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr const char* kGyroKey = "UseGyro";
constexpr const char* kDayTimeKey = "DayTime";
constexpr const char* kLabelChild = "Label";

void SetShown(platform::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void FirstRunPanels::ShowFollowUp(platform::World& world) const {
  const std::string lang = CurrentLang(world);
  SetShown(EnPanel, lang == "EN");
  SetShown(RuPanel, lang == "RU");
  SetShown(TimePanel, false);
}

void BtnControl::Start() {
  platform::Transform* label = transform().Find(kLabelChild);
  if (auto* text = label ? label->object().GetComponent<LangLabel>() : nullptr) text->UpdateText();
}

void BtnControl::OnClick() {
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
  if (lang == "EN") SetShown(EnPanel, !showOptions);
  if (lang == "RU") SetShown(RuPanel, !showOptions);
  SetShown(OptionsPanel, showOptions);
}

}  // namespace talvyn
