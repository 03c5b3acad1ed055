#pragma once
// The cabin seen from the driver's seat: where the eyes, the wheel, the dials and the mirror are, and the
// meshes and dial faces of the dashboard, seats, door cards, steering wheel and needles.

#include <glm/gtc/quaternion.hpp>

#include "content/cars/car_shape.h"
#include "content/kit/mesh/mesh_data.h"
#include "content/kit/picture/picture.h"

namespace talvyn::content {

// One round instrument. Its frame: local z towards the driver, local y up the face, so a positive turn
// about z moves a needle clockwise as the driver sees it, and the face is seen with local +x on the left.
struct DialPlace {
  glm::vec3 centre{0};   // m, car frame
  float radius = 0.06f;  // m
  bool present = false;
};

struct CabinLayout {
  glm::vec3 eye{0};                 // the driver's eyes
  float eye_pitch = 8;              // degrees down from level
  glm::vec3 wheel_centre{0};        // the steering wheel's hub
  glm::quat column{1, 0, 0, 0};     // local z from the dash towards the driver, along the column
  float wheel_radius = 0.18f;       // m, to the rim's middle
  glm::quat dial_tilt{1, 0, 0, 0};  // the instruments' frame (see DialPlace)
  DialPlace speedo, tacho, boost;
  glm::vec3 digital_speed{0};  // where the speed and gear texts stand
  glm::vec3 digital_gear{0};
  glm::vec3 mirror{0};           // the rear-view mirror's middle
  float dash_top = 0.9f;         // m, the instrument panel's top
  float dash_front_top = 0.85f;  // m, the dash top where it meets the windscreen
  float dash_rear = 0;           // m, z of the dashboard's face towards the driver
  float seat_x = -0.37f;         // m, the driver's seat's middle (left-hand drive)
};

CabinLayout CabinLayoutOf(const CarProfile& profile, const kit::BodyShape& shape, const CarLooksRow& row);

// Submeshes of the cabin.
inline constexpr int kCabinTrim = 0;    // dashboard face, seats and door cards, in the row's interior colour
inline constexpr int kCabinDark = 1;    // dash top, carpet, console, the wheel's rim
inline constexpr int kCabinChrome = 2;  // handles, the gear knob's ring, the wheel's spokes
inline constexpr int kCabinCount = 3;

// Dashboard, binnacle, seats, console, gear lever, door cards, column: everything of the cabin that does not
// move, in the submeshes above.
kit::MeshData BuildCabinFurniture(const CabinLayout& layout, const CarProfile& profile, const kit::BodyShape& shape);
// The steering wheel in its own frame: the rim round the local z axis at the origin, hub and spokes away
// from the driver (submeshes as above).
kit::MeshData BuildSteeringWheel(float radius, int spokes);
// A needle from its pivot at the origin along local +y, just in front of the face (towards local +z).
kit::MeshData BuildNeedle(float length);
// A dial's face: a square in the local xy plane facing local +z, its picture upright as the driver sees it.
kit::MeshData BuildDialFace(float radius);

// What a dial shows: its marks run clockwise over 270 degrees from the lower left.
enum class DialKind { kSpeed, kRevs, kBoost };
inline constexpr float kDialSweep = 270;  // degrees from the first mark to the last
inline constexpr float kDialZero = -135;  // degrees, the first mark, clockwise from straight up
kit::Picture DialFacePicture(DialKind kind, int top, int size = 256);

}  // namespace talvyn::content
