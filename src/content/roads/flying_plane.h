#pragma once
// The flying props of the highways: a big single-engined biplane that crosses the sky once its trigger on the
// road is passed.

namespace platform {
class Resources;
}

namespace talvyn::content {

inline constexpr const char* kBiplaneTemplate = "Props/plane";

// Registers the plane's template unless it is there already.
void RegisterBiplane(platform::Resources& resources);

}  // namespace talvyn::content
