/*
 * Turns a submitted line into a reply. OnSubmit trims the entry and Reply splits it at the first
 * space: a lone word goes to ReplyToWord, while a word with a rest is tried as an action first and
 * as a stored setting second. ConsoleTextsFor supplies the wording and ClampConsoleValue the
 * ranges; settings and scene loads go through the world. Start has to run before entries are
 * answered, since it finds the input field and picks the language.
 */
#include "core/console/talvyn_console.h"

#include <fmt/format.h>

#include "core/console/console_values.h"
#include "core/console/part_installer.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/menu_dispatcher.h"
#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"
#include "platform/scene/world.h"
#include "platform/text/case.h"
#include "platform/text/utf8.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn {

namespace {

constexpr std::size_t kShortestWord = 2;  // characters of a setting's word
constexpr std::size_t kColorDigits = 6;   // hex digits of "color": red, green, blue

// The result is a view into `text`, so it must not outlive it; text made only of blanks gives an
// empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsSixHexDigits(std::string_view text) {
  return text.size() == kColorDigits && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// Looks at direct children only and passes over one that is being destroyed, so a part on its way
// out is not picked.
platform::Object* ChildNamed(platform::Object& parent, std::string_view name) {
  for (platform::Transform* child : parent.transform().children()) {
    if (child->object().name() == name && !child->object().destroying()) return &child->object();
  }
  return nullptr;
}

}  // namespace

void TalvynConsole::Start() {
  platform::World& game = world();
  in_garage_ = game.sceneName() == "garage" && game.Find<MenuDispatcher>("garage") != nullptr;
  lang_ = game.plainSettings().GetString("Lang", "EN");
  input_ = GetComponent<platform::InputField>();
  if (input_) input_->onSubmit.AddListener([this](const std::string&) { OnSubmit(); });
  // Has to follow the reading of lang_, and precede any entry, because the replies are built from
  // these texts.
  texts_ = ConsoleTextsFor(lang_);
  WriteBanner();
}

void TalvynConsole::WriteBanner() {
  platform::Device& device = world().device();
  const ConsoleFacts facts{T4::VersionText(), device.SystemMemoryMb(), device.GraphicsMemoryMb(),
                           device.DataFolder().string()};
  for (const std::string& line : ConsoleBanner(lang_, facts)) AddLine(line);
}

void TalvynConsole::AddLine(std::string_view line) {
  if (!textList) return;
  // The line break goes in front, so the list's existing text stays and even the first line added
  // to an empty list starts with a break.
  textList->SetText(fmt::format("{}\n{}", textList->text(), line));
}

void TalvynConsole::OnSubmit() {
  if (!textList || !input_) return;
  const std::string typed(Trim(input_->text()));
  if (typed.empty()) return;
  const std::optional<std::string> reply = Reply(typed);
  // No reply means the scene is being left, so nothing is logged or shown and the field keeps its
  // text.
  if (!reply) return;
  platform::log::Info("{}", *reply);
  AddLine(*reply);
  input_->SetText("");
}

std::optional<std::string> TalvynConsole::Reply(std::string_view entry) {
  const std::size_t space = entry.find(' ');
  // The entry arrives trimmed, so a space found here has a word before it and something other than
  // blanks after it.
  if (space == std::string_view::npos) return ReplyToWord(entry);
  const std::string_view word = entry.substr(0, space);
  // Counts characters rather than bytes, so one Cyrillic letter, two bytes in UTF-8, is still too
  // short.
  if (platform::CharacterCount(word) < kShortestWord) return texts_.error;
  const std::string_view rest = entry.substr(space);
  // Actions come first, so a setting that shares its name with an action word cannot be written
  // from here.
  if (std::optional<std::string> reply = ReplyToAction(word, Trim(rest))) return reply;
  return ReplyToSetting(word, rest);
}

// The action words; none when `word` is not one of them.
std::optional<std::string> TalvynConsole::ReplyToAction(std::string_view word, std::string_view argument) {
  if (word == "set" || word == "del") return ChangePart(argument, word == "set") ? texts_.command_ok : texts_.error;
  if (word == "load") return LoadSceneNamed(argument) ? texts_.command_ok : texts_.error;
  if (word == "setpcar") {
    if (in_garage_) world().settings().SetString("CarName", argument);
    return texts_.command_ok;
  }
  if (word == "color") return !in_garage_ || IsSixHexDigits(argument) ? texts_.command_ok : texts_.error;
  return std::nullopt;
}

std::string TalvynConsole::ReplyToSetting(std::string_view word, std::string_view rest) {
  const std::optional<int> value = platform::ParseInt(rest);
  if (!value) return texts_.error;
  const std::optional<std::string> entry = FindVar(word);
  if (!entry) return texts_.error;
  platform::SettingsStore& settings = world().settings();
  // The range is looked up under the lower-cased entry, as ClampConsoleValue expects. With "sky"
  // among vars, "sky 9" is held to 4.
  settings.SetInt(word, ClampConsoleValue(*entry, *value));
  // Read back from the store, so the reply shows the value after clamping: "sky=4" for the entry
  // "sky 9".
  const int stored = settings.GetInt(word, 0);
  platform::log::Info("State1");
  std::string reply = fmt::format("{}={}", word, stored);
  if (*entry == "quality") reply += texts_.restart_note;
  return reply;
}

// The fixed commands are compared exactly and before vars, so a setting named like one of them
// cannot be queried. A stored setting that has no value yet reads as 0.
std::optional<std::string> TalvynConsole::ReplyToWord(std::string_view word) {
  platform::World& game = world();
  if (word == "update") {
    if (TalvynSettings* graphics = game.Find<TalvynSettings>("TalvynSettings")) graphics->UpdateSettings();
    return texts_.command_ok;
  }
  if (word == "restart") {
    game.LoadScene(game.sceneName());
    return std::nullopt;
  }
  if (word == "exit") {
    game.device().Quit();
    return std::nullopt;
  }
  if (word == "reset") {
    game.settings().DeleteAll();
    return texts_.command_ok;
  }
  if (word == "help") {
    const platform::WebAddresses& web = game.build().web;
    game.device().OpenUrl(lang_ == "EN" ? web.console_help_english : web.console_help_russian);
    return texts_.command_ok;
  }
  if (word == "showlog") return T4::GetLog();
  if (word == "version") return game.device().Version();
  if (word == "installer") return game.device().InstallerName();
  if (word != "color" && FindVar(word)) return fmt::format("{}{}{}", word, texts_.is, game.settings().GetInt(word, 0));
  return texts_.error;
}

// Returns the lower-cased entry rather than `word`, so callers can compare it with lower-case
// names such as "quality".
std::optional<std::string> TalvynConsole::FindVar(std::string_view word) const {
  const std::string wanted = platform::ToLower(word);
  for (const std::string& var : vars) {
    std::string entry = platform::ToLower(var);
    if (entry == wanted) return entry;
  }
  return std::nullopt;
}

// An unknown part, or a scene without the car's parts, changes nothing.
bool TalvynConsole::ChangePart(std::string_view code, bool install) {
  platform::Object* parts = world().Find("Upgradable");
  if (!parts) return false;
  platform::Object* part = ChildNamed(*parts, code);
  // Both the part and the installer are looked up before anything is changed, so a failed lookup
  // leaves the car as it was.
  PartInstaller* installer = parts->GetComponentInParent<PartInstaller>();
  if (!part || !installer) return false;
  if (install) {
    installer->InstallUpgrade(*part, false);
  } else {
    installer->UnistallUpgrade(*part, false);
  }
  return true;
}

// Loaded directly, without the fade: the request is made at once and the world switches scenes when the
// current frame ends, the soonest a scene can go from inside its own input handling (the start scene and the
// language buttons load the same way). An unknown scene is refused here rather than left to the world, which
// would log an error and stay.
bool TalvynConsole::LoadSceneNamed(std::string_view name) {
  if (!world().resources().FindScene(name)) return false;
  world().LoadScene(std::string(name));
  return true;
}

}  // namespace talvyn
