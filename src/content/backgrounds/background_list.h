#pragma once
// The garage's backgrounds (the hall, four places and a room map): how each is built under its root object (which
// already carries its `Background`), and what its paint reflections show in each direction seen from the car.

#include <glm/glm.hpp>

#include <array>
#include <string_view>

#include "platform/math/color.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

struct BackgroundKind {
  std::string_view name;
  void (*build)(platform::Object& root);
  // A room map's solid parts alone: everything that a car, the ball or a chicken can touch, named and placed as
  // `build` makes them (which builds them too). The room server's copy of the map is made of these and the race
  // object. Empty for a background that is no room map.
  void (*ground)(platform::Object& root);
  // What a shiny car at the origin mirrors along a direction (sky, walls, ground), as lit by day.
  platform::Color (*reflection)(glm::vec3 direction);
};

void BuildMagadanGarage(platform::Object& root);
platform::Color MagadanGarageReflection(glm::vec3 direction);
void BuildRs(platform::Object& root);
platform::Color RsReflection(glm::vec3 direction);
void BuildSmotra(platform::Object& root);
platform::Color SmotraReflection(glm::vec3 direction);
void BuildSochi(platform::Object& root);
platform::Color SochiReflection(glm::vec3 direction);
// The sand spit between the sea and the lagoon, also a room map.
void BuildKosa(platform::Object& root);
void BuildKosaGround(platform::Object& root);
platform::Color KosaReflection(glm::vec3 direction);
void RegisterKosa(platform::World& world);
// The room test ground; its race object and its picture in the room list come with it.
void BuildPolygonOnline(platform::Object& root);
void BuildPolygonOnlineGround(platform::Object& root);
platform::Color PolygonOnlineReflection(glm::vec3 direction);
void RegisterPolygonOnline(platform::World& world);
// The long bridge over the strait.
void BuildBridge(platform::Object& root);
void BuildBridgeGround(platform::Object& root);
platform::Color BridgeReflection(glm::vec3 direction);
void RegisterBridge(platform::World& world);
// The station's deck by the black hole.
void BuildBlackhole(platform::Object& root);
void BuildBlackholeGround(platform::Object& root);
platform::Color BlackholeReflection(glm::vec3 direction);
void RegisterBlackhole(platform::World& world);

inline constexpr std::array<BackgroundKind, 8> kBackgroundKinds = {{
    {"magadan_garage", BuildMagadanGarage, nullptr, MagadanGarageReflection},
    {"rs", BuildRs, nullptr, RsReflection},
    {"smotra", BuildSmotra, nullptr, SmotraReflection},
    {"sochi", BuildSochi, nullptr, SochiReflection},
    {"kosa", BuildKosa, BuildKosaGround, KosaReflection},
    {"polygon_online", BuildPolygonOnline, BuildPolygonOnlineGround, PolygonOnlineReflection},
    {"bridge", BuildBridge, BuildBridgeGround, BridgeReflection},
    {"blackhole", BuildBlackhole, BuildBlackholeGround, BlackholeReflection},
}};

}  // namespace talvyn::content::backgrounds
