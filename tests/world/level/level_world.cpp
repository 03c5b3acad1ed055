/*
 * Builds the driving level that the tests in this folder share. The constructor registers empty
 * target scenes and the default car; a test then adds cars and settings, and Play turns a
 * LevelScene into a real scene, loads it and runs it until the controller is up. Settings and
 * templates must be in place before Play, since the controller reads them as it starts. Road
 * activations go to one static list, which each new LevelWorld empties.
 */
#include "level_world.h"

#include <algorithm>

#include "core/ui/fader_ui.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace level_test {

using platform::Object;

std::vector<std::string> TestRoad::activations;

bool TestRoad::NavClosed(int nav) const { return std::find(closed.begin(), closed.end(), nav) != closed.end(); }

namespace {

constexpr float kStartSpacing = 10;  // m between the scene's start points

void AddEmptyScene(platform::World& world, const std::string& name) {
  world.resources().AddScene(name, [](platform::World&) {});
}

}  // namespace

LevelWorld::LevelWorld() {
  world.settings().SetBool("isChamp", false);  // as the garage leaves it
  for (const char* scene : {"map", "garage", "factory", "menu", "way2"}) AddEmptyScene(world, scene);
  AddCar("Uaz");
  TestRoad::activations.clear();
}

void LevelWorld::AddCar(const std::string& name) {
  // The lambda keeps a pointer to this LevelWorld, so the fixture must stay where it is while its
  // templates are in use.
  world.resources().AddTemplate(name, [this](Object& root) {
    root.AddComponent<platform::BoxCollider>().SetSize({1.8f, 1.4f, 4});
    Object& bumper = world.CreateObject("bumper", &root.transform());
    bumper.transform().SetLocalPosition({0, -0.4f, 2.1f});
    bumper.AddComponent<platform::BoxCollider>().SetSize({1.8f, 0.3f, 0.3f});
    auto& body = root.AddComponent<platform::Rigidbody>();
    body.SetMass(1200);
    body.SetUseGravity(false);
    // The test moves the car; the engine and the controller only hold the figures the level reads.
    auto& drivetrain = root.AddComponent<talvyn::Drivetrain>();
    drivetrain.minRPM = 850;
    drivetrain.rpm = 900;
    drivetrain.SetEnabled(false);
    root.AddComponent<talvyn::AxisCarController>().SetEnabled(false);
  });
}

talvyn::GameControl& LevelWorld::Play(const LevelScene& scene) {
  // The scene description is copied into the lambda, because callers pass temporaries and the
  // scene may be loaded again after Play returns.
  world.resources().AddScene(scene.name, [scene](platform::World& w) {
    for (std::size_t i = 0; i < scene.startPoints.size(); ++i) {
      w.CreateObject(scene.startPoints[i]).transform().SetPosition({kStartSpacing * i, 0, 0});
    }
    if (scene.road) w.CreateObject("Road1").AddComponent<TestRoad>();
    if (scene.secondRoad) w.CreateObject("Road2").AddComponent<TestRoad>();
    if (scene.fader) w.CreateObject(talvyn::FaderUI::kObjectName).AddComponent<talvyn::FaderUI>();
    if (scene.extra) scene.extra(w);
    // The controller is created last, so the start points, roads, fader and extras are already
    // there for it to find.
    w.CreateObject(talvyn::GameControl::kObjectName).AddComponent<talvyn::GameControl>();
  });
  world.LoadScene(scene.name);
  Frames(2);
  return *world.Find<talvyn::GameControl>(talvyn::GameControl::kObjectName);
}

void LevelWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) world.RunFrame(kStep);
}

}  // namespace level_test
