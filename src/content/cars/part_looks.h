#pragma once
// What tuning parts add to a car's looks: pieces that stay hidden until a part shows them (a wing, a snorkel,
// side pipes, racks, a bull bar, extra gauges ...), the objects the part effects need (the snorkel's intake,
// the extra gauges' needles) and the materials some parts swap in. The pieces hang under the car's child
// "Tuning", each named as the parts table names it; their meshes are made once per car model.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/cars/car_looks.h"

namespace platform {
class Material;
class MeshRenderer;
class Object;
}  // namespace platform

namespace talvyn::content {

// The pieces the parts table may show, hide or make carbon.
inline constexpr std::string_view kPartPieces[] = {
    "Spoiler",  "ScoopHood",    "CarbonHood", "Snorkel",       "SideMufflers", "RoofRack",      "ExpeditionRack",
    "Arches",   "WindowGuard",  "BullBar",    "ChargerGrille", "GtKit",        "Navi",          "TachoPod",
    "BoostPod", "TractorTacho", "SportWheel", "StockWheel",    "Intercooler",  "DigitalSpeedo", "SpeedoNeedle",
    "Emblems",  "AngelEyes",    "WhiteDials", "Neon",          "FrontPanel",   "CargoBox"};
bool IsPartPiece(std::string_view name);

// The material swaps of the table: "black_chrome" turns the body's chrome black.
inline constexpr std::string_view kMaterialSwaps[] = {"black_chrome"};
bool IsMaterialSwap(std::string_view name);

struct PartLooks {
  std::map<std::string, platform::Object*, std::less<>> pieces;  // by name; the ones this car has
  platform::Object* snorkel_intake = nullptr;                    // "SnorkelIntake", the snorkel's mouth
  // An extra gauge's needle and scale: the needle's angle at zero and the degrees per unit (ten rpm on a
  // tachometer, a bar on the boost gauge).
  struct Gauge {
    platform::Object* needle = nullptr;
    float zero_angle = 0, degrees_per_unit = 0;
  };
  std::map<std::string, Gauge, std::less<>> gauges;  // by the piece that holds it
  std::shared_ptr<platform::Material> carbon;
  // A swap: the renderer it changes and the material it puts on.
  struct Swap {
    platform::MeshRenderer* renderer = nullptr;
    std::shared_ptr<platform::Material> installed, original;
  };
  std::map<std::string, Swap, std::less<>> swaps;

  platform::Object* Piece(std::string_view name) const;
};

// The pieces for this car under `root`, hidden.
PartLooks BuildPartLooks(platform::Object& root, const CarLooks& looks, const CarDimensions& measures,
                         const CarLooksRow& row);

// The scales of the extra tachometers, rpm at the full sweep.
inline constexpr int kSportTachoTop = 10000;
inline constexpr int kTractorTachoTop = 5000;

}  // namespace talvyn::content
