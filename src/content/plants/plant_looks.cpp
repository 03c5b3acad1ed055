/*
 * Holds the constant table of plant looks and answers questions about it: the whole table, one row
 * by name, and the layer a kind stands on. The mesh and picture builders read their sizes, colours
 * and counts from these rows, so changing a number here changes both shape and painting. The layer
 * follows from the kind and not from the name.
 */
#include "content/plants/plant_looks.h"

#include <array>

namespace talvyn::content {

namespace {

using platform::Color;
using K = PlantKind;

constexpr Color kSpruceGreen{0.16f, 0.32f, 0.19f, 1};
constexpr Color kFirGreen{0.20f, 0.38f, 0.20f, 1};
constexpr Color kPineGreen{0.24f, 0.40f, 0.20f, 1};
constexpr Color kDarkBark{0.30f, 0.22f, 0.16f, 1};
constexpr Color kPineBark{0.55f, 0.33f, 0.20f, 1};
constexpr Color kBirchBark{0.90f, 0.89f, 0.85f, 1};
constexpr Color kGreyBark{0.38f, 0.34f, 0.30f, 1};
constexpr Color kStem{0.36f, 0.48f, 0.20f, 1};

// Values stand in the order of PlantLook's fields, and a row beyond the 36 does not compile. For
// fir1, 9 m tall with crownStart 0.08, the foliage starts at 0.72 m. Parts must be above zero, as
// the builders divide by it, and at least 2 for a fern, whose leaves are spread over parts - 1
// gaps. A flower's or sunflower's foliage colour paints its petals. A bush whose bark has red
// above 0.6 gets berries in that colour, as grass16 does with 0.80.
constexpr std::array<PlantLook, 36> kLooks{{
    // Spruces: dark, dense tiers down to the ground; pines: a tall bare trunk under a flat crown.
    {"fir1", K::kSpruce, 9, 4.2f, kSpruceGreen, kDarkBark, 6, 0.08f},
    {"fir2", K::kSpruce, 13, 5.2f, kSpruceGreen, kDarkBark, 7, 0.10f},
    {"fir3", K::kSpruce, 17, 6.0f, {0.14f, 0.29f, 0.18f, 1}, kDarkBark, 8, 0.12f},
    {"fir4", K::kSpruce, 21, 6.8f, {0.13f, 0.27f, 0.17f, 1}, kDarkBark, 9, 0.14f},
    {"fir5", K::kPine, 16, 5.5f, kPineGreen, kPineBark, 4, 0.62f},
    {"fir6", K::kPine, 20, 6.5f, kPineGreen, kPineBark, 5, 0.66f},
    {"fir7", K::kPine, 24, 7.0f, {0.22f, 0.37f, 0.19f, 1}, kPineBark, 5, 0.70f},
    {"fir8", K::kSpruce, 4, 2.4f, kFirGreen, kDarkBark, 4, 0.05f},
    {"fir9", K::kSpruce, 6, 3.1f, kFirGreen, kDarkBark, 5, 0.06f},
    {"fir10", K::kSpruce, 26, 8.0f, {0.12f, 0.26f, 0.17f, 1}, kDarkBark, 10, 0.16f},
    {"fir11", K::kSpruce, 1.8f, 1.3f, {0.24f, 0.43f, 0.22f, 1}, kDarkBark, 3, 0.02f},
    // Meadow grass in a few greens, one dry; tall grass; a fern; flowers; a sunflower; reeds; bushes.
    {"grass1", K::kGrass, 0.55f, 0.8f, {0.42f, 0.60f, 0.24f, 1}, kStem, 14, 0},
    {"grass2", K::kGrass, 0.45f, 0.7f, {0.36f, 0.55f, 0.22f, 1}, kStem, 12, 0},
    {"grass3", K::kGrass, 0.7f, 0.9f, {0.47f, 0.63f, 0.27f, 1}, kStem, 16, 0},
    {"grass4", K::kGrass, 0.5f, 0.8f, {0.66f, 0.62f, 0.36f, 1}, kStem, 13, 0},
    {"grass5", K::kGrass, 1.1f, 1.0f, {0.44f, 0.58f, 0.26f, 1}, kStem, 18, 0},
    {"grass6", K::kGrass, 0.35f, 0.9f, {0.33f, 0.52f, 0.20f, 1}, kStem, 16, 0},
    {"grass7", K::kFern, 0.8f, 1.4f, {0.30f, 0.52f, 0.20f, 1}, kStem, 7, 0},
    {"grass8", K::kFlower, 0.5f, 0.8f, {0.95f, 0.95f, 0.92f, 1}, kStem, 12, 0},
    {"grass9", K::kFlower, 0.55f, 0.8f, {0.35f, 0.50f, 0.95f, 1}, kStem, 12, 0},
    {"grass10", K::kFlower, 0.45f, 0.8f, {0.98f, 0.85f, 0.15f, 1}, kStem, 12, 0},
    {"grass11", K::kFlower, 0.6f, 0.8f, {0.85f, 0.20f, 0.22f, 1}, kStem, 10, 0},
    {"grass12", K::kSunflower, 1.9f, 0.9f, {0.98f, 0.78f, 0.10f, 1}, kStem, 1, 0},
    {"grass13", K::kReed, 1.8f, 1.0f, {0.45f, 0.55f, 0.28f, 1}, {0.42f, 0.27f, 0.15f, 1}, 14, 0},
    {"grass14", K::kBush, 1.4f, 2.0f, {0.26f, 0.45f, 0.18f, 1}, kGreyBark, 5, 0},
    {"grass15", K::kBush, 2.2f, 2.8f, {0.32f, 0.50f, 0.20f, 1}, kGreyBark, 6, 0},
    {"grass16", K::kBush, 1.2f, 1.7f, {0.30f, 0.44f, 0.17f, 1}, {0.80f, 0.15f, 0.12f, 1}, 5, 0},
    // Birches, oaks, an aspen, a maple, a lime tree, a willow and a young birch.
    {"tree1", K::kBirch, 14, 6.0f, {0.45f, 0.62f, 0.24f, 1}, kBirchBark, 5, 0.42f},
    {"tree2", K::kBirch, 18, 7.0f, {0.42f, 0.60f, 0.22f, 1}, kBirchBark, 6, 0.48f},
    {"tree3", K::kBroadleaf, 15, 10.0f, {0.28f, 0.44f, 0.17f, 1}, kGreyBark, 7, 0.30f},
    {"tree4", K::kBroadleaf, 19, 12.0f, {0.26f, 0.42f, 0.16f, 1}, kGreyBark, 7, 0.32f},
    {"tree5", K::kBroadleaf, 17, 6.5f, {0.40f, 0.56f, 0.22f, 1}, {0.50f, 0.52f, 0.44f, 1}, 6, 0.40f},
    {"tree6", K::kBroadleaf, 13, 8.5f, {0.34f, 0.52f, 0.18f, 1}, kDarkBark, 6, 0.30f},
    {"tree7", K::kBroadleaf, 16, 9.0f, {0.31f, 0.50f, 0.21f, 1}, kGreyBark, 6, 0.34f},
    {"tree8", K::kBroadleaf, 10, 9.0f, {0.46f, 0.58f, 0.30f, 1}, kGreyBark, 6, 0.22f},
    {"tree9", K::kBirch, 7, 3.5f, {0.48f, 0.66f, 0.26f, 1}, kBirchBark, 4, 0.35f},
}};

}  // namespace

// The table has static storage, so this span and the pointers from FindPlantLook stay valid for
// the whole run.
std::span<const PlantLook> PlantLooks() { return kLooks; }

// Compares whole names, case included, in table order; "fir" does not find "fir1". An unknown name
// gives null, which the caller must check.
const PlantLook* FindPlantLook(std::string_view name) {
  for (const PlantLook& look : kLooks) {
    if (look.name == name) return &look;
  }
  return nullptr;
}

// Rows named alike can land on different layers: grass1 goes to the grass layer, while grass7, a
// fern, and grass14, a bush, go among the under-plants.
int LayerOf(PlantKind kind) {
  switch (kind) {
    case K::kSpruce:
    case K::kPine:
    case K::kBroadleaf:
    case K::kBirch:
      return kTreesLayer;
    case K::kGrass:
    case K::kFlower:
    case K::kSunflower:
      return kGrassLayer;
    case K::kReed:
    case K::kFern:
    case K::kBush:
      return kUnderPlantsLayer;
  }
  // Reached just by a value outside the enumerators. As the switch has no default label, a
  // compiler that checks enum switches can warn about a kind that was added but not placed.
  return kGrassLayer;
}

bool IsTree(PlantKind kind) { return LayerOf(kind) == kTreesLayer; }

}  // namespace talvyn::content
