#pragma once
// A decal mesh of a car template that shows a picture of the player's own: the PNG file in the data folder
// named by the car and the mesh's place ("<car>_hood.png", "_sides.png" or "_back.png", the place read from
// the object's name). Without a usable file the mesh is switched off. It decides once, when it wakes.

#include <filesystem>
#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class CarDecal : public platform::Component {
 public:
  void Awake() override;

  // The file this object's name asks for: every place its name contains, in the order hood, sides, back.
  static std::filesystem::path PicturePath(const std::filesystem::path& folder, const std::string& object_name,
                                           const std::string& car);

  std::string Carname;
};

}  // namespace talvyn
