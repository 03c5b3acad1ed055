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
  // A room map's solid parts alone, everything that a car, the ball or a chicken can touch, and its start points,
  // named and placed as `build` makes them (which builds them too). The room server's copy of the map is made of
  // these and the race object. Empty for a background that is no room map.
  void (*ground)(platform::Object& root);
  // What a shiny car at the origin mirrors along a direction (sky, walls, ground), as lit by day.
  platform::Color (*reflection)(glm::vec3 direction);
};

void BuildMagadanGarage(platform::Object& root);
platform::Color MagadanGarageReflection(glm::vec3 direction);
void BuildRs(platform::Object& root);
void BuildRsGround(platform::Object& root);
platform::Color RsReflection(glm::vec3 direction);
void RegisterRs(platform::World& world);
void BuildSmotra(platform::Object& root);
void BuildSmotraGround(platform::Object& root);
platform::Color SmotraReflection(glm::vec3 direction);
void RegisterSmotra(platform::World& world);
// A garage background and the autodrom's room map; its race object and pictures come with it.
void BuildSochi(platform::Object& root);
void BuildSochiGround(platform::Object& root);
platform::Color SochiReflection(glm::vec3 direction);
void RegisterSochi(platform::World& world);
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
// The racing circuit; its race object and pictures come with it.
void BuildMrw(platform::Object& root);
void BuildMrwGround(platform::Object& root);
platform::Color MrwReflection(glm::vec3 direction);
void RegisterMrw(platform::World& world);
// The airfield; its race object and pictures come with it.
void BuildMyachkovo(platform::Object& root);
void BuildMyachkovoGround(platform::Object& root);
platform::Color MyachkovoReflection(glm::vec3 direction);
void RegisterMyachkovo(platform::World& world);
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

inline constexpr std::array<BackgroundKind, 10> kBackgroundKinds = {{
    {"magadan_garage", BuildMagadanGarage, nullptr, MagadanGarageReflection},
    {"rs", BuildRs, BuildRsGround, RsReflection},
    {"smotra", BuildSmotra, BuildSmotraGround, SmotraReflection},
    {"sochi", BuildSochi, BuildSochiGround, SochiReflection},
    {"kosa", BuildKosa, BuildKosaGround, KosaReflection},
    {"polygon_online", BuildPolygonOnline, BuildPolygonOnlineGround, PolygonOnlineReflection},
    {"mrw", BuildMrw, BuildMrwGround, MrwReflection},
    {"myachkovo", BuildMyachkovo, BuildMyachkovoGround, MyachkovoReflection},
    {"bridge", BuildBridge, BuildBridgeGround, BridgeReflection},
    {"blackhole", BuildBlackhole, BuildBlackholeGround, BlackholeReflection},
}};

}  // namespace talvyn::content::backgrounds
