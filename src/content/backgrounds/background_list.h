#pragma once
// The garage's five backgrounds: how each is built under its root object (which already carries its
// `Background`), and what its paint reflections show in each direction seen from the car.

#include <glm/glm.hpp>

#include <array>
#include <string_view>

#include "platform/math/color.h"

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {

struct BackgroundKind {
  std::string_view name;
  void (*build)(platform::Object& root);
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
void BuildKosa(platform::Object& root);
platform::Color KosaReflection(glm::vec3 direction);

inline constexpr std::array<BackgroundKind, 5> kBackgroundKinds = {{
    {"magadan_garage", BuildMagadanGarage, MagadanGarageReflection},
    {"rs", BuildRs, RsReflection},
    {"smotra", BuildSmotra, SmotraReflection},
    {"sochi", BuildSochi, SochiReflection},
    {"kosa", BuildKosa, KosaReflection},
}};

}  // namespace talvyn::content::backgrounds
