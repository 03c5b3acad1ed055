#pragma once
// A car root named by its description, with a painted mesh that starts in a template material, and a room
// presence that records what the car publishes.

#include <map>
#include <memory>
#include <string>

#include "core/helpers/game_fixture.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "garage/paint/paint_links.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace talvyn::testing {

class TestNetCar : public platform::Component, public NetworkedPaintCar {
 public:
  bool shadow = false, local = true;
  std::map<std::string, std::string> published;
  bool paintNetshadow() const override { return shadow; }
  bool paintIsLocalPlayer() const override { return local; }
  void SetPaintSyncedString(std::string_view field, std::string value) override {
    published[std::string(field)] = std::move(value);
  }
};

class PaintTest : public GameTest {
 protected:
  struct Car {
    platform::Object* root;
    KorCarDescription* description;
    platform::MeshRenderer* mesh;
    Paint* paint;
  };

  // A car whose part of `kind` starts in the body material `template_material`; started, so a stored paint
  // is applied as the game applies it.
  Car MakeCar(PaintPartType kind, const char* template_material = "Metallic3", bool start = true) {
    platform::Object& root = world.CreateObject("car");
    auto& description = root.AddComponent<KorCarDescription>();
    description.car_name = "Uaz";
    platform::Object& part = world.CreateObject("part", &root.transform());
    auto& mesh = part.AddComponent<platform::MeshRenderer>();
    mesh.SetSharedMaterials({NewBodyMaterial(world, template_material)});
    Paint* paint = nullptr;
    if (start) {
      paint = &part.AddComponent<Paint>();
      paint->partType = kind;
      world.RunFrame(0.02f);
    }
    return {&root, &description, &mesh, paint};
  }
  Paint& AddPaint(Car& car, PaintPartType kind) {
    car.paint = &car.mesh->object().AddComponent<Paint>();
    car.paint->partType = kind;
    world.RunFrame(0.02f);
    return *car.paint;
  }
  std::string Stored(const std::string& key) { return plainSettings().GetString(key, "<none>"); }
};

}  // namespace talvyn::testing
