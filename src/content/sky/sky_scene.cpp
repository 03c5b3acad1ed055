#include "content/sky/sky_scene.h"

#include "content/showcase/showcase_scene.h"
#include "content/sky/sky_content.h"
#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "world/sky/sky.h"

namespace talvyn::content {

namespace {

// Turns the camera round a point by quarter turns (left and right arrows) and tilts it up and down.
class SkyViewer : public platform::Component {
 public:
  glm::vec3 centre{0.2f, 1.2f, 1.5f};
  static constexpr float kTurn = 90;  // degrees a key press
  static constexpr float kTilt = 20;  // degrees a key press
  static constexpr float kHighestTilt = 60;

  void Start() override {
    offset_ = transform().position() - centre;
    Place();
  }
  void Update() override {
    const platform::Input& input = world().input();
    if (input.GetKeyDown("Right")) yaw_ += kTurn;
    if (input.GetKeyDown("Left")) yaw_ -= kTurn;
    if (input.GetKeyDown("Up")) tilt_ = std::min(tilt_ + kTilt, kHighestTilt);
    if (input.GetKeyDown("Down")) tilt_ = std::max(tilt_ - kTilt, 0.0f);
    Place();
  }

 private:
  void Place() {
    const glm::vec3 at = centre + platform::AngleAxis(yaw_, {0, 1, 0}) * offset_;
    transform().SetPosition(at);
    const glm::vec3 ahead = glm::normalize(glm::vec3(centre.x - at.x, 0, centre.z - at.z));
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), ahead);
    transform().SetRotation(platform::AngleAxis(-tilt_, right) * platform::LookRotation(centre - at));
  }

  glm::vec3 offset_{0};
  float yaw_ = 0;
  float tilt_ = 0;
};

}  // namespace

void BuildSkyScene(platform::World& world) {
  BuildShowcase(world);
  // The game's sky takes over from the showcase's plain one and its fixed sun.
  if (platform::Object* sun = world.Find("Sunlight")) world.DestroyImmediate(*sun);
  platform::RenderScene::Of(world).SetSkybox(nullptr);
  if (platform::Object* cam = world.Find("Cam")) cam->AddComponent<SkyViewer>();
  Sky* sky = world.Instantiate(kSkyTemplate)->GetComponent<Sky>();
  // The car's paint mirrors the sky of the hour; the sky wakes once the scene stands and gives it its cubemaps.
  if (auto* body = world.Find<platform::MeshRenderer>("Car/body")) {
    const std::shared_ptr<platform::Material> paint = body->sharedMaterial();
    paint->EnableKeyword("SKY_REFLECTION");
    sky->m_reflections.push_back(paint);
  }
}

}  // namespace talvyn::content
