#pragma once
// The mission places: the factory ("factory", its menu, and "factory_yard", its yard and halls to drive
// in) and the drift garage ("drift_garage", its menu, and "drift_arena", the hall and lot to drift in).

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr const char* kFactoryMenuScene = "factory";
inline constexpr const char* kFactoryLevelScene = "factory_yard";
inline constexpr const char* kDriftMenuScene = "drift_garage";
inline constexpr const char* kDriftLevelScene = "drift_arena";

// The places themselves, under a root object of their own.
platform::Object& BuildFactoryYard(platform::World& world);
platform::Object& BuildDriftArena(platform::World& world);
// Hands the scene's sky the place's lamps and windows, which it lights at night; once the sky stands.
void LightFactoryYardAtNight(platform::Object& yard);
void LightDriftArenaAtNight(platform::Object& arena);

// Registers the four scenes, the fifteen mission objects, their cargo, finishes and rain, and the
// championship's records. The menu scenes take the place of the plain ones registered before them.
void RegisterMissionContent(platform::World& world);

}  // namespace talvyn::content
