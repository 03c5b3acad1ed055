#pragma once
// What a mission's body material needs of a car's paint: whether the paint is the body's, and handing the body
// over to the mission, after which the paint leaves it alone and its mesh shows the mission's material. The
// garage's paint implements it.

#include <memory>

namespace platform {
class Material;
}

namespace talvyn {

class MissionBodyPaint {
 public:
  virtual ~MissionBodyPaint() = default;
  virtual bool PaintsBody() const = 0;
  virtual void GiveBodyToMission(std::shared_ptr<platform::Material> material) = 0;
};

}  // namespace talvyn
