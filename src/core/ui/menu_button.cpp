/*
 * Finds the scene's hub once, in Start, hooks itself to the Button or Toggle beside it, and passes
 * its command to that hub on each click. Without a hub a click does nothing.
 */
#include "core/ui/menu_button.h"

#include "core/helpers/menu_dispatcher.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

namespace talvyn {

namespace {

// The hub is found by its interface but returned as a component, the type the handles hold;
// dispatcher() casts it back.
platform::Component* HubOn(platform::World& world, const char* name) {
  auto* hub = world.Find<MenuDispatcher>(name);
  return hub ? dynamic_cast<platform::Component*>(hub) : nullptr;
}

}  // namespace

void MenuButton::Start() {
  platform::World& game = world();
  garage_ = HubOn(game, "garage");
  if (!garage_) factory_ = HubOn(game, "factory");
  if (!garage_ && !factory_) factory_ = HubOn(game, "Drift");
  if (!garage_ && !factory_) level_ = game.Find("GameControl");
  // The listeners capture a handle instead of `this`, so a click that comes after this component
  // is gone is ignored.
  platform::Handle<MenuButton> self = *this;
  if (auto* button = GetComponent<platform::Button>()) {
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  } else if (auto* toggle = GetComponent<platform::Toggle>()) {
    // The new state is dropped: the command goes out both when the toggle turns on and when it
    // turns off.
    toggle->onValueChanged.AddListener([self](bool) {
      if (self) self->OnClick();
    });
  }
}

MenuDispatcher* MenuButton::dispatcher() const {
  if (platform::Component* hub = garage_.get()) return dynamic_cast<MenuDispatcher*>(hub);
  if (platform::Component* hub = factory_.get()) return dynamic_cast<MenuDispatcher*>(hub);
  return nullptr;
}

void MenuButton::OnClick() {
  if (MenuDispatcher* hub = dispatcher()) hub->ButonClick(command);
}

}  // namespace talvyn
