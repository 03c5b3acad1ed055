#include "platform/text/case.h"

namespace platform {

namespace {

// Blocks where upper and lower case alternate: one pair per two code points, the upper one on the even
// (or, with `upper_odd`, the odd) code point.
struct AlternatingBlock {
  char32_t first, last;
  bool upper_odd;
};

// Blocks where a run of upper-case letters maps onto a run of lower-case ones.
struct ShiftedBlock {
  char32_t first_upper, last_upper;
  char32_t first_lower;
};

constexpr AlternatingBlock kAlternating[] = {
    {0x0100, 0x012F, false},  // Latin Extended-A: Ā ā ... Į į
    {0x0132, 0x0137, false},  // Ĳ ĳ ... Ķ ķ
    {0x0139, 0x0148, true},   // Ĺ ĺ ... Ň ň
    {0x014A, 0x0177, false},  // Ŋ ŋ ... Ŷ ŷ
    {0x0179, 0x017E, true},   // Ź ź ... Ž ž
    {0x0460, 0x0481, false},  // historic Cyrillic: Ѡ ѡ ... Ҁ ҁ
    {0x048A, 0x04BF, false},  // Cyrillic of other languages: Ҋ ҋ ... Ҿ ҿ
    {0x04C1, 0x04CE, true},   // Ӂ ӂ ... Ӎ ӎ
    {0x04D0, 0x052F, false},  // Ӑ ӑ ... Ԯ ԯ
};

constexpr ShiftedBlock kShifted[] = {
    {U'A', U'Z', U'a'},       {0x00C0, 0x00D6, 0x00E0},  // À ... Ö
    {0x00D8, 0x00DE, 0x00F8},                            // Ø ... Þ
    {0x0391, 0x03A1, 0x03B1},                            // Α ... Ρ
    {0x03A3, 0x03AB, 0x03C3},                            // Σ ... Ϋ
    {0x0386, 0x0386, 0x03AC},                            // Ά
    {0x0388, 0x038A, 0x03AD},                            // Έ Ή Ί
    {0x038C, 0x038C, 0x03CC},                            // Ό
    {0x038E, 0x038F, 0x03CD},                            // Ύ Ώ
    {0x0400, 0x040F, 0x0450},                            // Ѐ Ё ... Џ
    {0x0410, 0x042F, 0x0430},                            // А ... Я
    {0x0178, 0x0178, 0x00FF},                            // Ÿ
    {0x04C0, 0x04C0, 0x04CF},                            // Ӏ
};

// Lower-case letters whose upper case is not in the tables above the other way round.
constexpr struct {
  char32_t lower, upper;
} kUpperOnly[] = {
    {0x00B5, 0x039C},  // micro sign -> Μ
    {0x03C2, 0x03A3},  // final ς -> Σ
};

bool InAlternating(const AlternatingBlock& block, char32_t c) { return c >= block.first && c <= block.last; }
bool IsUpperInBlock(const AlternatingBlock& block, char32_t c) { return ((c & 1) != 0) == block.upper_odd; }

// Maps one character through a case-changing function on 2-byte UTF-8 sequences and ASCII; the mapped
// character always has the same encoded length, since every letter handled lies below U+0800.
template <class Map>
std::string MapCase(std::string_view text, Map map) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto lead = static_cast<unsigned char>(out[i]);
    if (lead < 0x80) {
      out[i] = static_cast<char>(map(lead));
      continue;
    }
    const bool two_bytes =
        lead >= 0xC2 && lead <= 0xDF && i + 1 < out.size() && (static_cast<unsigned char>(out[i + 1]) & 0xC0) == 0x80;
    if (!two_bytes) continue;
    const char32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(out[i + 1]) & 0x3Fu);
    const char32_t mapped = map(c);
    out[i] = static_cast<char>(0xC0 | (mapped >> 6));
    out[i + 1] = static_cast<char>(0x80 | (mapped & 0x3F));
    ++i;
  }
  return out;
}

}  // namespace

char32_t ToUpper(char32_t c) {
  for (const ShiftedBlock& block : kShifted) {
    const char32_t last_lower = block.first_lower + (block.last_upper - block.first_upper);
    if (c >= block.first_lower && c <= last_lower) return block.first_upper + (c - block.first_lower);
  }
  for (const AlternatingBlock& block : kAlternating) {
    if (InAlternating(block, c) && !IsUpperInBlock(block, c)) return c - 1;
  }
  for (const auto& pair : kUpperOnly) {
    if (c == pair.lower) return pair.upper;
  }
  return c;
}

char32_t ToLower(char32_t c) {
  for (const ShiftedBlock& block : kShifted) {
    if (c >= block.first_upper && c <= block.last_upper) return block.first_lower + (c - block.first_upper);
  }
  for (const AlternatingBlock& block : kAlternating) {
    if (InAlternating(block, c) && IsUpperInBlock(block, c)) return c + 1;
  }
  return c;
}

std::string ToUpper(std::string_view text) {
  return MapCase(text, [](char32_t c) { return ToUpper(c); });
}
std::string ToLower(std::string_view text) {
  return MapCase(text, [](char32_t c) { return ToLower(c); });
}

}  // namespace platform
