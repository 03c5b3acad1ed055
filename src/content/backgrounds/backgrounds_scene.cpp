#include "content/backgrounds/backgrounds_scene.h"

#include <algorithm>
#include <string>

#include "content/backgrounds/backgrounds.h"
#include "core/helpers/t4.h"
#include "garage/paint/paint.h"
#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

// Circles the car at the garage camera's distance and height.
class BackgroundViewer : public platform::Component {
 public:
  static constexpr float kRadius = 5.2f;  // m
  static constexpr float kHeight = 1.7f;  // m
  static constexpr float kTurn = 45;      // degrees a key press
  static constexpr glm::vec3 kLookAt{0, 0.8f, 0};
  float yaw = 0;      // degrees round the car, 0 in front of it
  glm::vec3 spot{0};  // m, where the car stands
  float heading = 0;  // degrees, the way the car faces
  platform::Handle<platform::Object> car;
  std::shared_ptr<platform::Texture> reflection;  // the background's, which the garage's paints would take

  void Update() override {
    const platform::Input& input = world().input();
    if (input.GetKeyDown("Right")) yaw += kTurn;
    if (input.GetKeyDown("Left")) yaw -= kTurn;
    Place();
  }
  std::string style;  // a paint style to try on the body, or none

  // The paints put their own scene's picture in when they load; here the background's stands in for it.
  void LateUpdate() override {
    if (!car || !reflection) return;
    for (Paint* paint : car->GetComponentsInChildren<Paint>()) {
      if (!style.empty() && paint->partType == PaintPartType::ptBody) {
        paint->LoadFromExample(style);
        paint->PaintMesh();
      }
      if (paint->material && paint->MaterialHasProperty("_Cube") && paint->material->HasProperty("_Cube")) {
        paint->material->SetTexture("_Cube", reflection);
      }
    }
    style.clear();
  }
  void Place() {
    const glm::vec3 at = spot + platform::AngleAxis(yaw + heading, {0, 1, 0}) * glm::vec3(0, kHeight, kRadius);
    transform().SetPosition(at);
    transform().SetRotation(platform::LookRotation(spot + kLookAt - at));
  }
};

}  // namespace

void BuildBackgroundsScene(platform::World& world) {
  const int count = static_cast<int>(T4::backgrounds.size());
  const int shown = std::clamp(world.settings().GetInt(kShownBackgroundKey, 0), 0, count - 1);
  // A background by name, such as a room map, that is not among the garage's own.
  const std::string name =
      world.settings().GetString(kShownBackgroundNameKey, T4::backgrounds[static_cast<std::size_t>(shown)]);
  if (platform::Object* background = world.Instantiate(BackgroundTemplatePath(name))) {
    background->SetName("Background");
  }
  // A room map's games too, where its race object is asked for.
  const std::string race = "Race/" + name + "/RaceFree";
  if (world.settings().GetBool("ShownRace", false) && world.resources().FindTemplate(race)) {
    if (platform::Object* games = world.Instantiate(race)) games->SetName("RaceFree");
  }
  const glm::vec3 spot{world.settings().GetFloat("ShownX", 0), 0, world.settings().GetFloat("ShownZ", 0)};
  const float heading = world.settings().GetFloat("ShownHeading", 0);
  platform::Object* car =
      world.Instantiate(world.settings().GetString("CarName", "Uaz"), spot, platform::AngleAxis(heading, {0, 1, 0}));

  platform::Object& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  camera.farClipPlane = 2000;
  auto& viewer = eye.AddComponent<BackgroundViewer>();
  viewer.yaw = static_cast<float>(world.settings().GetInt("ShownAngle", 30));
  viewer.spot = spot;
  viewer.heading = heading;
  viewer.car = car;
  viewer.style = world.settings().GetString("ShownPaint", "");
  viewer.reflection = world.resources().Load<platform::Texture>("Cubemaps/" + name);
  viewer.Place();
}

}  // namespace talvyn::content
