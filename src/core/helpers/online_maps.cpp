/*
 * Looks up a map's caption and its permitted game styles in two separate constant tables. Both
 * lookups share FindMap, and each has its own answer for an id without a row.
 */
#include <algorithm>
#include <cstdint>

#include "core/helpers/t4.h"

namespace talvyn {

namespace {

struct MapCaption {
  std::string_view map_id, english, russian;
};

// The caption table spells two maps "rs" and "polygon_online", the style table "red_square" and "polygon".
// Rooms and stores carry both spellings, so each table keeps its own.
constexpr MapCaption kMapCaptions[] = {
    {"polygon_online", "Polygon", "Полигон"},
    {"smotra", "Moscow, University Square", "Университетская пл."},
    {"blackhole", "Sagittarius A* orbit", "Орбита Стрельца А*"},
    {"village", "Village", "Деревня"},
    {"rs", "Moscow, Red Square", "Красная пл."},
    {"myachkovo", "ADM Myachkovo", "Мячково"},
    {"kosa", "Bugaz spit", "Бугазская коса"},
    {"sochi", "Sochi Autodrom", "Сочи автодром"},
    {"bridge", "Crimean Bridge", "Крымский Мост"},
    {"mrw", "Moskow Raceway", "Moskow Raceway"},
};
// Stands in for a missing row, so the language choice works the same for unknown maps.
constexpr MapCaption kUnknownMap = {"", "Info not available", "Информация не доступна"};

struct MapStyles {
  std::string_view map_id;
  std::uint32_t allowed;  // bit i: game style i; every style when all bits are set
};
constexpr std::uint32_t kEveryStyle = ~std::uint32_t{0};
// Indices must lie in 0 to 31, the bits of the mask. Styles({1, 2}) sets bits 1 and 2, which gives
// 6.
constexpr std::uint32_t Styles(std::initializer_list<int> indices) {
  std::uint32_t mask = 0;
  for (int i : indices) mask |= std::uint32_t{1} << i;
  return mask;
}

constexpr MapStyles kMapStyles[] = {
    {"red_square", Styles({0})},   {"polygon", Styles({1, 2})}, {"smotra", Styles({0, 1})},
    {"blackhole", Styles({0, 2})}, {"kosa", Styles({0, 1})},    {"sochi", Styles({0, 3})},
    {"bridge", Styles({0, 1, 2})}, {"myachkovo", kEveryStyle},  {"mrw", kEveryStyle},
};
constexpr int kStyleBits = 32;

// Works for any row type with a `map_id`. The result points into the table itself, or is null when
// no row matches exactly.
template <class Row, std::size_t n>
const Row* FindMap(const Row (&rows)[n], std::string_view map_id) {
  const Row* found = std::find_if(rows, rows + n, [&](const Row& row) { return row.map_id == map_id; });
  return found == rows + n ? nullptr : found;
}

}  // namespace

std::string T4::GetFullMapName(std::string_view map_id, std::string_view language_code) {
  const MapCaption* caption = FindMap(kMapCaptions, map_id);
  if (caption == nullptr) caption = &kUnknownMap;
  return std::string(language_code == "EN" ? caption->english : caption->russian);
}

bool T4::IsPlayStyleForMapAvialable(std::string_view map_id, int style) {
  const MapStyles* styles = FindMap(kMapStyles, map_id);
  // An id without a row, such as "village", allows no style.
  if (styles == nullptr) return false;
  // Tested before the range check, so these maps accept any number, even one outside 0 to 31.
  if (styles->allowed == kEveryStyle) return true;
  // The range check must precede the shift, which is undefined for a negative count or one of 32
  // and more. For "polygon" the mask is 6: style 2 leaves bit 1 and passes, style 0 leaves bit 0
  // and fails.
  return style >= 0 && style < kStyleBits && (styles->allowed >> style & 1) != 0;
}

}  // namespace talvyn
