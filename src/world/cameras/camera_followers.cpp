/*
 * Moves or turns scene objects each frame, either from the main camera's pose or from drifting
 * noise. The camera is looked up in Start() and kept as a handle, and the updates do nothing while
 * that handle is empty. The shake instead adds four noise tracks to the position it recorded at
 * its start.
 */
#include "world/cameras/camera_followers.h"

#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void FollowCamera::Start() {
  my_trans = transform();
  if (platform::Camera* main = platform::RenderScene::Of(world()).mainCamera()) cam_transform = main->transform();
}

void FollowCamera::Update() {
  if (cam_transform && my_trans) my_trans->SetPosition(cam_transform->position());
}

Noise::Noise(float speed, platform::Random& random) : seed(random.Value(), random.Value()), speed(speed) {}

float Noise::Update(float delta_seconds) {
  seed += glm::vec2(1, 1) * speed * delta_seconds;
  // Stretches noise of about 0..1 to about −1..1, so 0.75 becomes 0.5 and the sway is centred on
  // zero.
  return 2 * platform::PerlinNoise(seed.x, seed.y) - 1;
}

void CameraShake::Start() {
  initPos = transform().position();
  platform::Random& random = world().random();
  // Each track draws its own starting place, so x and y do not move in step.
  noises_ = {Noise(bigSpeed, random), Noise(bigSpeed, random), Noise(smallSpeed, random), Noise(smallSpeed, random)};
}

void CameraShake::Update() {
  const float dt = world().time().deltaTime;
  const float big_x = noises_[0].Update(dt), big_y = noises_[1].Update(dt);
  const float small_x = noises_[2].Update(dt), small_y = noises_[3].Update(dt);
  // The offset is added to the starting position, not the current one, so the wandering cannot
  // build up into a lasting drift.
  transform().SetPosition(
      initPos + glm::vec3(big_x * bigRadius + small_x * smallRadius, big_y * bigRadius + small_y * smallRadius, 0));
}

void LookAtCamera::Start() {
  if (!lookAtCamera) lookAtCamera = platform::RenderScene::Of(world()).mainCamera();
  if (lookOnlyOnAwake) Look();
}

void LookAtCamera::Update() {
  if (!lookOnlyOnAwake) Look();
}

void LookAtCamera::Look() {
  if (lookAtCamera) transform().LookAt(lookAtCamera->transform().position());
}

}  // namespace talvyn
