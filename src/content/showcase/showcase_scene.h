#pragma once
// A scene that shows what the platform draws: a road through a forest under a sky with fog, a painted car
// body on its wheels. The pilot and the drawing checks look at it.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildShowcase(platform::World& world);

}  // namespace talvyn::content
