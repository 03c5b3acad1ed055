#pragma once
// The scenes' visible water: a flat surface with ripples that mirrors and shows through the world, at the look
// the device's quality level can afford, and whole seas with the volume that makes them water to swim in.

#include <glm/glm.hpp>

#include <string>

#include "platform/math/color.h"
#include "world/water/water.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

struct WaterLook {
  platform::Color colour{0.1f, 0.26f, 0.3f, 1};        // deep water's own colour
  platform::Color floor_tint{0.78f, 0.9f, 0.88f, 1};   // what the floor seen through it takes
  platform::Color underwater{0.12f, 0.27f, 0.28f, 1};  // the fog and background seen from inside
  float underwater_fog = 0.3f;                         // per m
  float wave_scale = 0.04f;                            // ripples per m of the coarser layer
  glm::vec4 wave_speed{19, 9, -16, -7};                // the two layers' drift, in ripples per 20 s
  float view_distance = 600;                           // m from the player within which it is drawn
  bool fills_view = false;                             // a sea out to the horizon, with its swell, not a lake
  // Seen from all over its map, as a sea is or a city's river: its mirror would draw most of the map again.
  bool seen_from_afar = false;
};

// Lakes in the country: green-brown and still. The open sea: blue, with longer swell. A city's river: grey-green,
// its ripples drifting downstream.
WaterLook LakeWater();
WaterLook SeaWater();
WaterLook RiverWater();

// The look the quality level affords: for a lake, the simple one at the two lowest levels, the mirrored one up to
// level 4 and the world below through it too at the two top levels. Water seen from afar (a sea, which fills half
// the view, or a river across a city) mirrors the whole map, which costs as much again as the view itself: it
// mirrors only at level 5, and shows through at 6.
Water::WaterMode WaterModeForQuality(int quality, bool seen_from_afar);

// Makes a flat mesh renderer facing up into a water surface of this look: its own water material, the layer
// "Water", and the look the world's quality level affords.
Water& MakeWaterSurface(platform::Object& surface, const WaterLook& look);

// The object water surfaces measure their view distance from, riding with the camera.
void AddWaterViewer(platform::Object& camera);

// A sea `size` m square under `parent`, its surface at `level` m in the parent's axes. Its water: the solid sheet
// that rays from above find (`name`) and the volume that makes it water below (`name` "Volume"), which the room
// server's copy of the map has too.
void AddSeaWater(platform::Object& parent, const char* name, float level, float size, const WaterLook& look);
// Its visible surface (`name` "Surface").
platform::Object& AddSeaSurface(platform::Object& parent, const char* name, float level, float size,
                                const WaterLook& look);

// A visible water surface `size` m along x and z under `parent`, centred on `centre` in the parent's axes, and
// moving: with the sea's long swell when the look fills the view, with a lake's ripples otherwise.
platform::Object& AddWaterSurface(platform::Object& parent, const std::string& name, glm::vec3 centre, glm::vec2 size,
                                  const WaterLook& look);

}  // namespace talvyn::content
