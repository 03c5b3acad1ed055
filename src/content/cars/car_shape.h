#pragma once
// The shape of a car's body from its looks row and measures: the key stations along its length, the lofted
// shell's profiles and the fittings set on it (bumpers, lamps, grille, mirrors, handles, extras).

#include "content/cars/car_looks.h"
#include "content/kit/mesh/body_loft.h"

namespace talvyn::content {

// Where the body's lines change along z (m, car frame) and how high it stands there.
struct CarProfile {
  float front = 0;            // the nose's tip
  float rear = 0;             // the tail's tip (on a lorry, the back of the cab)
  float windscreen_foot = 0;  // where the bonnet meets the windscreen
  float windscreen_top = 0;   // where the windscreen meets the roof
  float roof_end = 0;         // where the roof meets the rear glass
  float rear_glass_foot = 0;  // where the rear glass meets the boot or the tail
  float roof_height = 0;      // m
  float half_width = 0;       // m, at the widest
  float sill = 0;             // m, the sill line's height
  float bed_rear = 0;         // a lorry's load bed ends here (the car's rear tip); equals rear otherwise
  CarKind kind = CarKind::kSaloon;
  bool lorry = false;
};

CarProfile ProfileOf(const CarDimensions& measures, CarKind kind, const CarLooksRow& row);

// The shell's profiles. `stations` sets the detail (the far body takes fewer).
kit::BodyShape BodyShapeOf(const CarProfile& profile, const CarDimensions& measures, const CarLooksRow& row,
                           int stations = 72);

// The submeshes of the fittings, each drawn with its own material.
inline constexpr int kFitPaint = 0;
inline constexpr int kFitTrim = 1;  // black plastic and rubber
inline constexpr int kFitChrome = 2;
inline constexpr int kFitHeadLamp = 3;
inline constexpr int kFitTailLamp = 4;
inline constexpr int kFitBrakeLamp = 5;
inline constexpr int kFitIndicator = 6;
inline constexpr int kFitMirrorGlass = 7;
inline constexpr int kFitCount = 8;

// Bumpers, lamps, grille, mirrors, door handles, exhaust and the row's extras, in the submeshes above.
kit::MeshData BuildFittings(const CarProfile& profile, const kit::BodyShape& shape, const CarDimensions& measures,
                            const CarLooksRow& row);

// A lorry's frame, mudguards, tanks and rear bar behind its cab (empty for other kinds).
kit::MeshData BuildLoadBed(const CarProfile& profile, const CarDimensions& measures, const CarLooksRow& row);
// A lorry's cargo box on that frame: floor, drop sides, headboard and tailgate (empty for other kinds), drawn
// apart so that it can come off.
kit::MeshData BuildCargoBox(const CarProfile& profile, const CarLooksRow& row);

// Where the lamps stand, for their glows: the middle of each side's lens (x > 0 for the right one).
glm::vec3 HeadLampCentre(const CarProfile& profile, const kit::BodyShape& shape, const CarLooksRow& row);
glm::vec3 TailLampCentre(const CarProfile& profile, const kit::BodyShape& shape, const CarLooksRow& row);

// The profile's height of the top line and the belt line at z.
float TopAt(const kit::BodyShape& shape, float z);
float BeltAt(const kit::BodyShape& shape, float z);
float HalfWidthAt(const kit::BodyShape& shape, float z);

}  // namespace talvyn::content
