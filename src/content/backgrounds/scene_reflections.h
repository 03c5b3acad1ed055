#pragma once
// The reflection cubemaps of the driving scenes, "Cubemaps/" + the scene's name: the highways, the test ground,
// the route map and the roadside scenes for looking at cars (the forest's edge and the ground round the road),
// the factory and its yard (its halls), and the drift garage and arena (the hall and the lot's fence); and the
// matte "Cubemaps/way1_low" that matte paint takes on all of them. Above what stands round the car, the paint
// mirrors the live sky of the hour.

namespace platform {
class World;
}

namespace talvyn::content::backgrounds {

void RegisterSceneReflections(platform::World& world);

}  // namespace talvyn::content::backgrounds
