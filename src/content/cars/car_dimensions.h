#pragma once
// The measures of one car that both its looks and its running gear are built from. Lengths are metres in the
// car's frame: x across (left negative), y up from the road, z along (front positive), the origin on the road
// midway between the axles.

#include <string>

namespace talvyn::content {

// What a car is, which sets the family of its shape (profile, glasshouse, cabin) and of its sound.
enum class CarKind { kSaloon, kHatchback, kEstate, kCoupe, kOffRoader, kVan, kLorry };

struct CarDimensions {
  float length = 4.3f;             // m, bumper to bumper
  float width = 1.7f;              // m, body sides, mirrors not counted
  float height = 1.45f;            // m, road to roof
  float wheelbase = 2.5f;          // m, front axle to rear axle
  float front_overhang = 0.85f;    // m, front axle to the front bumper
  float track_front = 1.43f;       // m, between the front tyres' middles
  float track_rear = 1.42f;        // m
  float wheel_radius = 0.31f;      // m, the tyre's tread
  float wheel_width = 0.19f;       // m
  float ground_clearance = 0.16f;  // m, road to the sills
  float front_axle_z() const { return wheelbase * 0.5f; }
  float rear_axle_z() const { return -wheelbase * 0.5f; }
};

}  // namespace talvyn::content
