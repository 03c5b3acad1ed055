/*
 * Works the board on two separate levels: ShowLights turns single lamp objects on and off, while
 * SetActive changes just the pictures' alpha, so hiding the board leaves the lamp pattern alone.
 * RestartLights begins a run in red, Update steps it on by the game clock, and SwitchOff ends it
 * by disabling the component as well, until SwitchOn. With dzMode set, Update does nothing and the
 * lamps change by calls from outside.
 */
#include "online/room/games/race_lights.h"

#include <cmath>

#include "online/room/games/race.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

void Show(const platform::Handle<platform::Transform>& lamp, bool on) {
  if (lamp) lamp->object().SetActive(on);
}

}  // namespace

RaceLights::LampState RaceLights::Lamp(RaceLightKind kind, int count, int index) {
  switch (kind) {
    case RaceLightKind::rlkRed:
      // With count 2, lamps 0 and 1 are dark and 2 to 4 still burn; from count 5 the whole row is
      // dark.
      return {index < count, index >= count, false, true};
    case RaceLightKind::rlkGreen:
      return {true, false, true, false};
    case RaceLightKind::rlkOff:
      break;
  }
  return {true, false, false, true};
}

void RaceLights::ShowLights(RaceLightKind kind, int count) {
  mode = kind;
  for (int i = 0; i < kLamps; ++i) {
    const LampState lamp = Lamp(kind, count, i);
    Show(lights_black_down[i], lamp.black_down);
    Show(light_red[i], lamp.light_red);
    Show(light_green[i], lamp.light_green);
    Show(lights_black_up[i], lamp.black_up);
  }
}

void RaceLights::Activate() {
  const double now = world().time().time;
  RestartLights(now, now + kPhaseLength);
}

void RaceLights::RestartLights(double start, double off) {
  starttime = start;
  offtime = off;
  mode = RaceLightKind::rlkRed;
  SwitchOn();
}

void RaceLights::Update() {
  if (dzMode) return;
  const double now = world().time().time;
  switch (mode) {
    case RaceLightKind::rlkRed: {
      const double since = now - starttime;
      // 0.5 s still gives 0, while 1.5 s and 2.5 s both give 2.
      ShowLights(RaceLightKind::rlkRed, static_cast<int>(std::nearbyint(since)));  // halves go to even
      if (since > kPhaseLength) {
        // ShowLights writes mode too, so the change to green must come after it.
        mode = RaceLightKind::rlkGreen;
        offtime = now + kPhaseLength;
        // The countdown is what starts the room's race when nothing started it before.
        auto* level = world().Find<GameControl>(GameControl::kObjectName);
        // The cast gives null for a race of another kind, which is then left alone.
        if (auto* race = level ? dynamic_cast<Race*>(level->race.get()) : nullptr) race->StartRace();
      }
      break;
    }
    case RaceLightKind::rlkGreen:
      if (now > offtime) {
        mode = RaceLightKind::rlkOff;
        SwitchOff();
      }
      break;
    case RaceLightKind::rlkOff:
      break;
  }
}

void RaceLights::SetActive(bool isActive) {
  for (platform::Image* image : object().GetComponentsInChildren<platform::Image>(true)) {
    ActivateImage(*image, isActive);
  }
}

void RaceLights::ActivateImage(platform::Image& img, bool activate) { img.color.a = activate ? 1.0f : 0.0f; }

void RaceLights::SwitchOff() {
  SetActive(false);
  SetEnabled(false);
}

void RaceLights::SwitchOn() {
  SetEnabled(true);
  // A zone that owns the board shows it only to a player in its start area.
  if (!dzMode) SetActive(true);
}

}  // namespace talvyn
