/*
 * Each update turns the help bubble's mode into a line of text in the current language, on the
 * Text beside this component.
 */
#include "content/scenes/hint_state.h"

#include <array>

#include "core/helpers/t4.h"
#include "core/ui/help_message.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::content {

namespace {

// By the bubble's mode, from hidden to fading: English, then Russian.
constexpr std::array<std::array<const char*, 2>, 5> kStates{{
    {"Hint: hidden", "Подсказка скрыта"},
    {"Hint: opening", "Подсказка открывается"},
    {"Hint: typing", "Подсказка печатается"},
    {"Hint: shown", "Подсказка показана"},
    {"Hint: fading", "Подсказка исчезает"},
}};

}  // namespace

void HintState::Update() {
  auto* text = GetComponent<platform::Text>();
  if (!text || !bubble) return;
  // The mode is the row number, so kStates must keep the order of the modes and have a row for
  // each.
  const auto& words = kStates[static_cast<std::size_t>(bubble->mode)];
  const std::string shown = T4::LangStr(words[0], words[1]);
  // Sets the text only when it differs, not on every frame.
  if (text->text() != shown) text->SetText(shown);
}

}  // namespace talvyn::content
