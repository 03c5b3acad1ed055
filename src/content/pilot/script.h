#pragma once
// The pilot's scripts: one step a line, words separated by blanks, `#` to the end of the line a comment.
// A step's last argument may hold blanks where the step takes free text (`type`, `expect-text`) or a JSON
// value (`store`, `plain-store`).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvyn::pilot {

struct Step {
  int line = 0;  // 1-based, for the message of a step that cannot be done
  std::string verb;
  std::vector<std::string> arguments;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// The steps of a script, or the first line that is not one.
struct ParsedScript {
  std::vector<Step> steps;
  std::optional<ScriptError> error;
};

ParsedScript ParseScript(std::string_view text);

}  // namespace talvyn::pilot
