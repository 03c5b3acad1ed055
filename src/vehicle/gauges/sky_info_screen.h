#pragma once
// The cabin's information screen: seven gauges, each a material whose "_Value" fills a bar and whose
// "_Color" turns red past a border, with the value written beside it. Gauges 4 to 7 show fixed values.

#include <array>
#include <memory>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
class Object;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Drivetrain;

class SkyInfoScreen : public platform::Component {
 public:
  void OnEnable() override;
  void Update() override;

  std::shared_ptr<platform::Material> g1, g2, g3, g4, g5, g6, g7;
  platform::Handle<platform::Object> t1, t2, t3, t4, t5, t6, t7;  // 3D texts
  platform::Color red{1, 0, 0, 1};
  platform::Color green{0, 1, 0, 1};
  platform::Color c;  // the colour last chosen

  platform::Handle<Drivetrain> dt;
  platform::Handle<AxisCarController> ac;

 private:
  void ShowGauge(float min, float max, float value, float border, platform::Material* material,
                 const platform::Handle<platform::Object>& text);
};

}  // namespace talvyn
