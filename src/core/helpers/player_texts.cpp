#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"
#include "platform/text/case.h"

namespace talvyn {

namespace {

constexpr std::string_view kSizeTag = "SIZE=";
constexpr int kLargestPlayerTextSize = 16;  // the size a player's text may ask for at most
constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string T4C::HtmlTagFontSizeLimit(std::string_view text) {
  // Upper case keeps every character's length in bytes, so a place in the upper-cased copy is one in the text.
  const std::size_t tag = platform::ToUpper(text).find(kSizeTag);
  if (tag == std::string::npos) return std::string(text);
  const std::size_t close = text.find('>', tag + kSizeTag.size());
  if (close == std::string_view::npos) return std::string(text);

  const std::string_view tag_text = text.substr(tag, close - tag);
  platform::log::Info("GetDigitalPartFrom:{}", tag_text);
  const std::optional<int> asked = platform::ParseInt(GetDigitalPartOf(tag_text));
  const int size = asked && *asked < kLargestPlayerTextSize ? *asked : kLargestPlayerTextSize;
  return fmt::format("{}size={}>{}", text.substr(0, tag), size, text.substr(close + 1));
}

std::string T4C::GetDigitalPartOf(std::string_view text) {
  // Bytes of multi-byte characters are never ASCII digits, so a byte filter keeps exactly the digits.
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
  return digits;
}

bool T4C::isDigitalChar(std::string_view character) { return character.size() == 1 && IsDigit(character.front()); }

std::string T4C::SetUsernameResultFrom01(std::string_view reply) {
  const std::string_view answer = Trimmed(reply);
  if (answer.empty()) return T4::LangStr("Network not reachable", "Сеть недоступна");
  if (answer == "1") return T4::LangStr("Username already exists", "Пользователь уже существует");
  return {};
}

}  // namespace talvyn
