#include "platform/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using platform::InputEvent;
using platform::ScreenSize;
using platform::TranslateSdlEvent;

// A window of 640 x 360 units drawn with 1280 x 720 pixels.
const ScreenSize kDense{.window = {640, 360}, .pixels = {1280, 720}};

SDL_Event Key(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  return event;
}

TEST(SdlInput, KeysCarrySdlsNamesAndRepeatsAreDropped) {
  struct Case {
    SDL_Keycode key;
    const char* name;
  };
  for (const Case& c : {Case{SDLK_w, "W"}, Case{SDLK_SPACE, "Space"}, Case{SDLK_UP, "Up"}}) {
    auto event = TranslateSdlEvent(Key(SDL_KEYDOWN, c.key), kDense);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type, InputEvent::Type::kKeyDown);
    EXPECT_EQ(event->text, c.name);
  }
  SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_w);
  repeat.key.repeat = 1;
  EXPECT_FALSE(TranslateSdlEvent(repeat, kDense));
  EXPECT_EQ(TranslateSdlEvent(Key(SDL_KEYUP, SDLK_e), kDense)->type, InputEvent::Type::kKeyUp);
}

TEST(SdlInput, PointersLandInPixelsFromTheBottomLeft) {
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 100;
  click.button.y = 60;
  auto mouse = TranslateSdlEvent(click, kDense);
  ASSERT_TRUE(mouse);
  EXPECT_EQ(mouse->position, glm::vec2(200, 600));

  click.button.which = SDL_TOUCH_MOUSEID;  // made up from a finger, which arrives by itself
  EXPECT_FALSE(TranslateSdlEvent(click, kDense));

  SDL_Event finger{};
  finger.type = SDL_FINGERMOTION;
  finger.tfinger.fingerId = 42;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.75f;
  auto touch = TranslateSdlEvent(finger, kDense);
  ASSERT_TRUE(touch);
  EXPECT_EQ(touch->type, InputEvent::Type::kFingerMove);
  EXPECT_EQ(touch->finger, 42);
  EXPECT_EQ(touch->position, glm::vec2(320, 180));
}

TEST(SdlInput, ControllerSticksReadUpAsPositive) {
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  stick.caxis.value = -32768;  // pushed fully up
  auto event = TranslateSdlEvent(stick, kDense);
  ASSERT_TRUE(event);
  EXPECT_EQ(event->axis, platform::ControllerAxis::kLeftY);
  EXPECT_FLOAT_EQ(event->value, 1.0f);

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  EXPECT_EQ(TranslateSdlEvent(focus, kDense)->type, InputEvent::Type::kReleaseAll);
}

}  // namespace

namespace {

TEST(SdlInput, FeedsTheServiceAndLendsItAHapticDeviceThatMayBeMissing) {
  platform::Input input;
  {
    platform::SdlInput sdl(input);
    sdl.SetScreenSize(kDense);
    sdl.Handle(Key(SDL_KEYDOWN, SDLK_e));
    sdl.Poll();
    input.HapticPulse();  // no controller or vibrator here: nothing happens
    input.BeginFrame(0.02f);
    EXPECT_TRUE(input.GetButton("StartEngine"));
  }
  input.HapticPulse();  // the device is gone with the translator
}

}  // namespace
