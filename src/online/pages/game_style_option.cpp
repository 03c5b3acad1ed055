/*
 * Colours one game style by its state and stores it when clicked; the stored number is the only
 * record of the choice, so the options share it through the settings.
 */
#include "online/pages/game_style_option.h"

#include "online/pages/online_pages.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {

constexpr platform::Color kUnavailable{0.6f, 0.6f, 0.6f, 0.5f};
constexpr platform::Color kChosen{0, 1, 0, 1};
constexpr platform::Color kOffered{1, 1, 1, 1};

}  // namespace

void GameStyleOption::Awake() {
  if (!label) label = object().GetComponentInChildren<platform::Text>(true);
}

// With nothing stored, the option whose Value is 0 counts as chosen.
bool GameStyleOption::selected() const { return world().settings().GetInt(kStyleKey, 0) == Value; }

void GameStyleOption::UpdateColor() {
  if (!label) return;
  // Being unavailable comes first: a stored style that is disabled shows faint, not green.
  label->color = !enabled ? kUnavailable : selected() ? kChosen : kOffered;
}

void GameStyleOption::OnClick() {
  if (enabled) {
    world().settings().SetInt(kStyleKey, Value);
    UpdateColor();
  }
  if (pages) pages->UpdateGameStyleOptions();
}

}  // namespace talvyn
