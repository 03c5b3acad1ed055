#pragma once
// The decal sets' pictures ("Decals/<name>_<place>", and "Decals/<name>_all" for one picture on every place),
// grey masks that the decal material tints with two colours; the empty picture that a decal part leaves when
// it comes off ("Textures/empty4x4"); and the liveries of the decal part ("Textures/Decals/<livery>_<car>").

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/picture/picture.h"
#include "platform/math/color.h"

namespace platform {
class World;
}

namespace talvyn::kit {
struct BodyShape;
}

namespace talvyn::content {

// One decal of the sets, with the two colours it is seeded with.
struct DecalSet {
  const char* name;
  bool one_picture;  // "_all": the same picture on every place
  platform::Color colour1, colour2;
};
const std::vector<DecalSet>& DecalSets();

// The picture of set `name` at `place` ("top", "sides", "front", "back"; "all" for a one-picture set).
kit::Picture DecalSetPicture(std::string_view name, std::string_view place);
// Its size in pixels.
glm::vec2 DecalSetPictureSize(std::string_view name, std::string_view place);

void RegisterDecalPictures(platform::World& world);

// The livery picture's name under the decal part's folder for this car, registered on first call with the
// car's body shape.
std::string RegisterCarLivery(platform::World& world, std::string_view car_name, int number, bool off_roader,
                              bool working_car, std::shared_ptr<const kit::BodyShape> shape);

}  // namespace talvyn::content
