#pragma once
// The driver on foot, "Props/racer2": a jointed figure in a racing suit and helmet, with the animator that
// plays his clips and a foot component on each foot bone.

#include <string_view>

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr std::string_view kRacerTemplate = "Props/racer2";

void BuildRacer(platform::Object& root);
void RegisterRacer(platform::World& world);

}  // namespace talvyn::content
