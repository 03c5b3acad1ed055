#pragma once
// A decal sold as a car part: while it is fitted, its picture lies in the "_Decal" picture of the car's body
// paint; when it comes off, the empty picture takes its place. The paint carries the picture over to every
// new material it gets.

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace talvyn {

class UpgradeDecal : public platform::Component {
 public:
  static constexpr std::string_view kFolder = "Textures/Decals/";
  static constexpr std::string_view kEmptyPicture = "Textures/empty4x4";

  // Fitted (true) or taken off (false).
  void Install(bool bSetup);
  // Every body paint of the car gets the picture at `path`, or none when there is no picture there.
  void SetTextureToBody(const std::string& path);

  std::string TextureName;  // the picture's name under kFolder
};

}  // namespace talvyn
