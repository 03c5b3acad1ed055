#pragma once
// Text utilities of the web backend client and of input fields: the MD5 digest that signs requests, the client
// key that ends each signed text, and a filter of the characters a field takes.

#include <string>
#include <string_view>

namespace talvyn {

class KorUtils {
 public:
  KorUtils() = delete;

  // MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
  static std::string Md5Sum(std::string_view text);
  // The backend's client key, a build setting that must equal the backend's. Never shown or logged.
  static const std::string& secretKey();

  // --- Character filter (char_filter.cpp) ---

  // The character itself when a field takes it, else U+0000, which a field reads as refused: Russian letters
  // without Ё, Latin letters, digits, the space, "/", "[", "]", smiling faces, card suits and the full block.
  static char32_t FilterChar(char32_t character);
  // A field's check of one typed character.
  static char32_t OnValidate(std::string_view text, int char_index, char32_t added);
  // Every character passed through FilterChar; refused ones become U+0000, so the length stays.
  static std::string FilterString(std::string_view text);
  // 0 for an empty text, else the newlines plus one.
  static int CountLines(std::string_view text);
};

}  // namespace talvyn
