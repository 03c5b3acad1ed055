#pragma once
// The developer console's own texts in English ("EN") and Russian ("RU").

#include <string>
#include <string_view>
#include <vector>

namespace talvyn {

struct ConsoleTexts {
  std::string error;         // empty in a language other than English and Russian
  std::string command_ok;    // the same
  std::string restart_note;  // after a change of the quality level, on a line of its own
  std::string is;            // between a setting's word and its value
};

ConsoleTexts ConsoleTextsFor(std::string_view lang);

// What the console says about the game and the device when it opens; nothing in another language.
struct ConsoleFacts {
  std::string version;
  int memory_mb = 0;
  int graphics_memory_mb = 0;
  std::string application_folder;
};
std::vector<std::string> ConsoleBanner(std::string_view lang, const ConsoleFacts& facts);

}  // namespace talvyn
