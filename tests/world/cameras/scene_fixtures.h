#pragma once
// What the small fixtures of the camera and prop components share: a material of no account and the main
// camera that the components look for.

#include <glm/glm.hpp>

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace world_test {

inline std::shared_ptr<platform::Material> AnyMaterial() {
  return std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
}

// The object "Cam", tagged as the main camera, at `at`.
inline platform::Camera& MainCamera(platform::World& world, glm::vec3 at = {}) {
  platform::Object& cam = world.CreateObject("Cam");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(at);
  return cam.AddComponent<platform::Camera>();
}

}  // namespace world_test
