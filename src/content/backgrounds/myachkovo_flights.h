#pragma once
// The airfield's life: a trainer that makes a low pass along the runway when a car rolls onto it, another
// that crosses the field high up once a car reaches the taxiway, and a helicopter on the apron with its
// rotors turning.

#include <glm/glm.hpp>

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {

void AddAirfieldFlights(platform::Object& root);
// A light helicopter on its skids at `at`, its rotors turning, nose along `heading` (degrees about up).
platform::Object& AddHelicopter(platform::Object& root, glm::vec3 at, float heading);
// What of it a car runs into (the helicopter), for the map's solid ground as well.
void AddAirfieldSolids(platform::Object& root);

}  // namespace talvyn::content::backgrounds
