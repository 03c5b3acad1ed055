#pragma once
// A scene with a main camera at the origin, and quick ways to put objects at a distance from it.

#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace plants_test {

struct CameraWorld {
  CameraWorld() {
    camera = &world.CreateObject("Cam");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
  }
  void Frame(float seconds = 0.02f) { world.RunFrame(seconds); }
  platform::Object& At(const char* name, glm::vec3 position) {
    platform::Object& o = world.CreateObject(name);
    o.transform().SetPosition(position);
    return o;
  }

  platform::World world;
  platform::Object* camera = nullptr;
};

}  // namespace plants_test
