#pragma once
// The reflection cubemaps of the driving scenes, "Cubemaps/" + the scene's name (the highways, the test
// ground, the route map and the roadside scenes for looking at cars) and the matte "Cubemaps/way1_low" that matte paint
// takes on all of them: the forest's edge and the ground round the road, with the sky left to the live sky of the hour.

namespace platform {
class World;
}

namespace talvyn::content::backgrounds {

void RegisterSceneReflections(platform::World& world);

}  // namespace talvyn::content::backgrounds
