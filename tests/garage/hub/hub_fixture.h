#pragma once
// A garage scene in small: every page root, the hall background, a fader and a template for each car of the
// list with its parts holder, around the real hub.

#include <functional>
#include <string>
#include <utility>

#include "core/helpers/game_fixture.h"
#include "core/helpers/t4.h"
#include "core/ui/fader_ui.h"
#include "garage/hub/garage.h"
#include "platform/scene/world.h"

namespace talvyn::testing {

class HubTest : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;  // s

  HubTest() : HubTest(platform::WorldOptions{}) {}
  explicit HubTest(platform::WorldOptions options) : GameTest(std::move(options)) {
    for (std::string_view name : T4::CarNames) {
      world.resources().AddTemplate(std::string(name), [](platform::Object& root) {
        root.world().CreateObject("Upgradable", &root.transform());
      });
    }
    world.resources().AddTemplate("Backgrounds/magadan_garage/Background", [](platform::Object&) {});
    for (const char* scene : {"map", "polygon", "factory", "dynamometer", "drift_garage"}) {
      world.resources().AddScene(scene, [](platform::World&) {});
    }
    settings().SetInt("oldgarage", 1);
    world.CreateObject("CarPos");
    fader = &world.CreateObject(FaderUI::kObjectName).AddComponent<FaderUI>();
  }

  // The hub comes last, as in the scene: its pages stand when it wakes. `beside` adds what the scene puts on the
  // hub's object before it.
  garage& MakeHub(const std::function<void(platform::Object&)>& beside = {}) {
    platform::Object& hub_object = world.CreateObject(garage::kObjectName);
    if (beside) beside(hub_object);
    hub = &hub_object.AddComponent<garage>();
    for (std::size_t i = 0; i < GaragePages::kRootCount; ++i) {
      const auto root = static_cast<GaragePages::Root>(i);
      platform::Object& page = world.CreateObject(GaragePages::RootName(root));
      page.SetActive(false);
      hub->pages[root] = &page;
    }
    return *hub;
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }

  // Starts the hub with its first pages behind it and the menu on show.
  garage& HubOnMenu() {
    plainSettings().SetInt("FirstControlSetup", 1);
    plainSettings().SetInt("SubsInfoShow", 1);
    MakeHub();
    Run(0.5f);
    return *hub;
  }

  // The pages on show, by root name.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (platform::Object* page : hub->pages.roots) {
      if (page && page->activeSelf()) shown.push_back(page->name());
    }
    return shown;
  }

  FaderUI* fader = nullptr;
  garage* hub = nullptr;
};

}  // namespace talvyn::testing
