/*
 * Picks the console's wording by an exact, case-sensitive language code. Both functions are plain
 * lookups that keep no state, so a caller asks once for the reply texts and once for the banner
 * lines.
 */
#include "core/console/console_texts.h"

#include <fmt/format.h>

namespace talvyn {

ConsoleTexts ConsoleTextsFor(std::string_view lang) {
  ConsoleTexts texts;
  if (lang == "EN") {
    texts.error = "<color=#ff0000>Error command processing</color>";
    texts.command_ok = "<color=#ff0000>Command executed</color>";
    texts.restart_note = "\n<color=#ff0000>Requires a restart of the game</color>";
    texts.is = " is ";
    return texts;
  }
  if (lang == "RU") {
    texts.error = "<color=#ff0000>Ошибка обработки команды</color>";
    texts.command_ok = "<color=#ff0000>Команда выполнена</color>";
  }
  // Every language but English gets here, so "DE" leaves error and command_ok empty yet still has
  // these two Russian texts.
  texts.restart_note = "\n<color=#ff0000>Требуется перезапуск игры</color>";
  texts.is = " равно ";
  return texts;
}

std::vector<std::string> ConsoleBanner(std::string_view lang, const ConsoleFacts& facts) {
  if (lang == "EN") {
    return {"Talvyn 4 Console.",
            fmt::format("Version {}.", facts.version),
            fmt::format("Total Memory:{}", facts.memory_mb),
            fmt::format("Graphics Memory:{}", facts.graphics_memory_mb),
            "Type \"help\" to get online help.",
            fmt::format("Application folder: {}", facts.application_folder)};
  }
  if (lang == "RU") {
    return {"Тарвинка 3 Консоль.",
            fmt::format("Версия {}.", facts.version),
            fmt::format("Объем памяти:{}", facts.memory_mb),
            fmt::format("Объем памяти графического чипа:{}", facts.graphics_memory_mb),
            "Наберите \"help\" для помощи онлайн.",
            fmt::format("Папка приложения: {}", facts.application_folder)};
  }
  // An empty list makes the caller's loop add no lines, so the console opens without a banner.
  return {};
}

}  // namespace talvyn
