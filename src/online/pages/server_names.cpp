/*
 * Builds a suggested name from a random word and number, reading the stored language afresh on
 * each call.
 */
#include "online/pages/server_names.h"

#include "platform/math/random.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"

namespace talvyn {

std::string ServerNames::GetName() {
  lang = world().plainSettings().GetString("Lang", "EN");
  const int number = world().random().Range(0, kHighestNumber + 1);
  const std::vector<std::string>& words = lang == "EN" ? names_en : names_ru;
  // An empty word list gives just the space and the number, such as " 42".
  const std::string word =
      words.empty() ? std::string()
                    : words[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(words.size())))];
  return word + " " + std::to_string(number);
}

}  // namespace talvyn
