#pragma once
// What each of the game's 36 plants looks like: its kind, size, colours and parts. The names are those of
// T4C::plants; firs and trees stand on the trees' layer, grass and flowers on the grass layer, bushes,
// ferns and reeds among the under-plants.

#include <span>
#include <string_view>

#include "platform/math/color.h"

namespace talvyn::content {

enum class PlantKind { kSpruce, kPine, kBroadleaf, kBirch, kGrass, kFlower, kSunflower, kReed, kFern, kBush };

inline constexpr int kUnderPlantsLayer = 6;
inline constexpr int kGrassLayer = 7;
inline constexpr int kTreesLayer = 17;

struct PlantLook {
  std::string_view name;
  PlantKind kind;
  float height;  // m
  float width;   // m across the crown or tuft
  platform::Color foliage;
  platform::Color bark;  // trunk, stem or flower head
  int parts;             // tiers of a conifer, leaf cards of a broadleaf, blades of a tuft
  float crownStart;      // 0..1 of the height where the foliage starts
};

std::span<const PlantLook> PlantLooks();
const PlantLook* FindPlantLook(std::string_view name);
int LayerOf(PlantKind kind);
bool IsTree(PlantKind kind);

}  // namespace talvyn::content
