#pragma once
// The developer console on one of the garage's pages: an input field and a text list. A word alone is a
// query or a command; a word and a value sets a stored setting (held to its range) or runs an action on the
// current car or scene. Every entry is answered with one line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/console/console_texts.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class InputField;
class Text;
}  // namespace platform

namespace talvyn {

class TalvynConsole : public platform::Component {
 public:
  platform::Handle<platform::Text> textList;
  // The words of the stored integer settings that may be read and written; matched ignoring case.
  std::vector<std::string> vars;

  void Start() override;

  void OnSubmit();
  void AddLine(std::string_view line);

  const std::string& lang() const { return lang_; }
  const std::string& error_len() const { return texts_.error; }
  const std::string& command_ok() const { return texts_.command_ok; }

 private:
  // The reply, or none when the command leaves the scene (a reload, quitting).
  std::optional<std::string> Reply(std::string_view entry);
  std::string ReplyToSetting(std::string_view word, std::string_view rest);
  std::optional<std::string> ReplyToAction(std::string_view word, std::string_view argument);
  std::optional<std::string> ReplyToWord(std::string_view word);
  // The entry of `vars` that `word` names, ignoring case, lower-cased; none when there is none.
  std::optional<std::string> FindVar(std::string_view word) const;
  bool ChangePart(std::string_view code, bool install);
  bool LoadSceneNamed(std::string_view name);
  void WriteBanner();

  platform::Handle<platform::InputField> input_;
  std::string lang_;
  ConsoleTexts texts_;
  bool in_garage_ = false;  // the scene is the garage and its object "garage" carries the hub
};

}  // namespace talvyn
