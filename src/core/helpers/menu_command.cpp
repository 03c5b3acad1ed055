/*
 * Reads the whole number that a menu button's command carries behind its separator, logging the
 * command and the value.
 */
#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"

namespace talvyn {

int T4::GetValue(std::string_view command, std::string_view separator) {
  platform::log::Info("{}", command);
  const std::size_t at = command.find(separator);
  // An empty separator is found at place 0, so it gives 0 as well. After this check `at` + 1 is at
  // most the command's length, which substr accepts.
  if (at == std::string_view::npos || at == 0) return 0;
  // The value starts after the separator's first character.
  const std::string_view value = command.substr(at + 1);
  platform::log::Info("{}", value);
  const std::optional<int> number = platform::ParseInt(value);
  if (!number) throw std::invalid_argument(fmt::format("menu command \"{}\" carries no whole number", command));
  return *number;
}

}  // namespace talvyn
