#include "core/helpers/t4.h"
#include "platform/text/case.h"
#include "platform/text/utf8.h"

namespace talvyn {

namespace {
constexpr int kLongestChatRun = 2;  // characters
// Characters are compared as 16-bit units of text: one beyond this is two different halves, never a repeat.
constexpr char32_t kLastSingleUnit = 0xFFFF;

bool Repeats(char32_t character, char32_t before) { return character == before && character <= kLastSingleUnit; }
}  // namespace

std::string T4::RemoveRepeatedChars(std::string_view text, int longest_run) {
  const std::u32string characters = platform::DecodeUtf8(text);
  if (characters.empty()) return std::string(text);
  std::u32string kept(1, characters.front());
  int repeats = 0;  // how many characters before this one equal it, in a row
  for (std::size_t i = 1; i < characters.size(); ++i) {
    repeats = Repeats(characters[i], characters[i - 1]) ? repeats + 1 : 0;
    if (repeats < longest_run) kept.push_back(characters[i]);
  }
  return platform::EncodeUtf8(kept);
}

std::string T4::GetValidMessageFrom(std::string_view text) {
  std::string cleaned = RemoveRepeatedChars(text, kLongestChatRun);
  // Each word is looked for in the line as the words before it left it. Upper case keeps every character's
  // length in bytes, so a place found in the upper-cased copy is the same place in the line as typed.
  for (std::string_view word : filterWords) {
    const std::size_t at = platform::ToUpper(cleaned).find(word);
    if (at != std::string::npos) cleaned = cleaned.substr(0, at) + '*' + cleaned.substr(at + word.size());
  }
  return RemoveRepeatedChars(cleaned, kLongestChatRun);
}

std::string T4::MakeRoomnameValid(std::string_view name) {
  std::string cleaned(name);
  for (std::string_view word : filterWords) {
    std::string kept;
    std::size_t from = 0;
    for (std::size_t at = cleaned.find(word); at != std::string::npos; at = cleaned.find(word, from)) {
      kept.append(cleaned, from, at - from);
      from = at + word.size();
    }
    kept.append(cleaned, from);
    cleaned = std::move(kept);
  }
  return cleaned;
}

bool T4::IsValidMessage(std::string_view text) {
  const std::string upper = platform::ToUpper(text);
  for (std::string_view word : filterWords) {
    if (upper.find(word) != std::string::npos) return false;
  }
  return true;
}

}  // namespace talvyn
