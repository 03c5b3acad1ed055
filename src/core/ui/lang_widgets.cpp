/*
 * The widgets read the stored language through CurrentLang when they refresh, and none of them
 * listens for a change. LangButton stores the new code and loads the garage scene, whose widgets
 * then pick it up in their Start. Labels swap their text, dropdowns swap their items or captions,
 * and BtnFromLang switches its own object on or off. Dropdown values are set without notifying, so
 * translating a list doesn't count as a choice by the player.
 */
#include "core/ui/lang_widgets.h"

#include "platform/log/log.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets/dropdown.h"

namespace talvyn {

namespace {
constexpr const char* kLangKey = "Lang";
constexpr const char* kEnglish = "EN";
constexpr const char* kRussian = "RU";
constexpr const char* kLineBreakMark = "/n";
constexpr const char* kGarageScene = "garage";

// Scans left to right: "a/nb" becomes a, newline, b. A slash before anything else is copied as it
// stands. On the last character substr gives a piece of one character, which can't match the
// two-character mark.
std::string WithLineBreaks(std::string_view text) {
  constexpr std::string_view mark = kLineBreakMark;
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, mark.size()) == mark) {
      result += '\n';
      at += mark.size();
    } else {
      result += text[at++];
    }
  }
  return result;
}

// The list of the language, or null for a language that has none.
const std::vector<std::string>* ItemsFor(const std::string& lang, const std::vector<std::string>& english,
                                         const std::vector<std::string>& russian) {
  if (lang == kEnglish) return &english;
  if (lang == kRussian) return &russian;
  return nullptr;
}

// Refills the dropdown with the items of the language, keeping the chosen entry.
void RefillKeepingValue(platform::Dropdown& dropdown, const std::string& lang, const std::vector<std::string>& english,
                        const std::vector<std::string>& russian) {
  // Noted before the options are cleared. The entry is kept by index, not by text, so both
  // language lists must hold the same choices in the same order.
  const int noted = dropdown.value();
  if (const auto* items = ItemsFor(lang, english, russian)) {
    dropdown.ClearOptions();
    dropdown.AddOptions(*items);
  }
  // A language without a list skips the refill: the old options stay and the same value is set
  // again.
  dropdown.SetValueWithoutNotify(noted);
  platform::UiSystem::Of(dropdown.world()).events().SetSelected(&dropdown.object());
  dropdown.RefreshShownValue();
  platform::log::Info("{}: value {} restored as {}", dropdown.object().name(), noted, dropdown.value());
}
}  // namespace

std::string CurrentLang(platform::World& world) { return world.plainSettings().GetString(kLangKey, kEnglish); }

void LangLabel::UpdateText() {
  const std::string lang = CurrentLang(world());
  // A code other than EN or RU leaves the text as it was; the layout pass below still runs.
  if (const std::string* chosen = lang == kEnglish ? &EN : lang == kRussian ? &RU : nullptr) {
    // The first kind of text on the object shows it: one on the interface, else one in the world.
    if (auto* text = GetComponent<platform::Text>()) {
      text->SetText(WithLineBreaks(*chosen));
    } else if (auto* mesh = GetComponent<platform::TextMesh>()) {
      mesh->SetText(WithLineBreaks(*chosen));
    }
  }
  platform::UiSystem::Of(world()).UpdateLayout();
  if (auto* fitter = GetComponent<platform::ContentSizeFitter>()) fitter->Apply();
}

void LangPopup::Start() {
  if (auto* dropdown = GetComponent<platform::Dropdown>())
    RefillKeepingValue(*dropdown, CurrentLang(world()), itemsEN, itemsRU);
}

void DropDownLang::UpdateLang() {
  auto* dropdown = GetComponent<platform::Dropdown>();
  if (!dropdown) return;
  const std::vector<std::string>& captions = CurrentLang(world()) == kEnglish ? enCaptions : ruCaptions;
  // Renames in place, up to the end of the shorter list: with 4 options and 3 captions the fourth
  // keeps its text. The chosen index isn't touched.
  for (std::size_t i = 0; i < dropdown->options.size() && i < captions.size(); ++i) {
    dropdown->options[i].text = captions[i];
  }
  dropdown->RefreshShownValue();
}

void DropDownRaceKind::OnEnable() {
  auto* dropdown = GetComponent<platform::Dropdown>();
  if (!dropdown) return;
  const int stored = world().settings().GetInt(KeyName, DefaultValue);
  dropdown->SetValueWithoutNotify(stored);
  platform::log::Info("{}: stored {} = {}", object().name(), KeyName, stored);
}

void DropDownRaceKind::Start() {
  if (auto* dropdown = GetComponent<platform::Dropdown>())
    RefillKeepingValue(*dropdown, CurrentLang(world()), itemsEN, itemsRU);
}

void LangButton::OnClick() {
  // Must come before the load, so that the widgets of the new scene read the new code.
  world().plainSettings().SetString(kLangKey, lang);
  world().LoadScene(kGarageScene);
}

// CurrentLang falls back to "EN", so with nothing stored it is the "EN" button that shows.
void BtnFromLang::Start() { object().SetActive(CurrentLang(world()) == usedLang); }

}  // namespace talvyn
