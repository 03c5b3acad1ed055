/*
 * Once a frame, the input service's touches, wheel movement, text and editing keys are translated
 * and fed to the world's EventSystem. Control then flows back the other way, as the events'
 * keyboard state is written into the input service.
 */
#include "platform/app/interface_input.h"

#include <optional>
#include <string_view>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/ui_system.h"

namespace platform {

namespace {

// A stationary finger gives no phase, so HandOver feeds nothing for a finger that merely rests.
std::optional<PointerPhase> PhaseOf(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return PointerPhase::kDown;
    case TouchPhase::kMoved:
      return PointerPhase::kMove;
    case TouchPhase::kEnded:
      return PointerPhase::kUp;
    case TouchPhase::kCanceled:
      return PointerPhase::kCancel;
    case TouchPhase::kStationary:
      break;
  }
  return std::nullopt;
}

// Matches the whole name exactly, case included; a key outside the table gives nothing and is
// dropped by HandOver.
std::optional<EditKey> EditKeyOf(std::string_view key) {
  struct Entry {
    std::string_view name;
    EditKey key;
  };
  static constexpr Entry kKeys[] = {
      {"Backspace", EditKey::kBackspace}, {"Delete", EditKey::kDelete},       {"Left", EditKey::kLeft},
      {"Right", EditKey::kRight},         {"Home", EditKey::kHome},           {"End", EditKey::kEnd},
      {"Return", EditKey::kSubmit},       {"Keypad Enter", EditKey::kSubmit}, {"Escape", EditKey::kCancel},
  };
  for (const Entry& entry : kKeys) {
    if (entry.name == key) return entry.key;
  }
  return std::nullopt;
}

void HandOver(World& world) {
  Input& input = world.input();
  EventSystem& events = UiSystem::Of(world).events();
  for (const Touch& touch : input.touches()) {
    if (auto phase = PhaseOf(touch.phase)) events.Feed({touch.fingerId, touch.position, *phase, PointerKind::kTouch});
  }
  if (input.mouseScrollDelta() != glm::vec2(0)) events.FeedScroll({0, input.mousePosition(), input.mouseScrollDelta()});
  // Text goes ahead of the editing keys, so letters typed in the same frame as Return are fed
  // before the submit.
  if (!input.inputString().empty()) events.FeedText(input.inputString());
  for (const std::string& key : input.keysForField()) {
    if (auto edit = EditKeyOf(key)) events.FeedKey(*edit);
  }
  // Decided on what the interface held after the last frame's events; a field taking focus now takes the
  // keyboard from the next frame on.
  input.SetKeyboardTaken(events.keyboardCaptured());
}

}  // namespace

// The handler keeps a reference to the world, so the world must outlive it.
void ConnectInterfaceToInput(World& world) {
  world.AddStageHandler(FrameStage::kBegin, [&world] { HandOver(world); });
}

}  // namespace platform
