/*
 * Steps a colour program through its loop, writes the blended colour to the car's neon paints and
 * fades the caption of the program. Activate picks the program and gathers the paints; Update then
 * advances the step and blends on each frame while active. The index mode is the shared state: the
 * methods that change it go through RestartProgram, which resets the step and its clock. The
 * caption label works apart from this, from its own start time.
 */
#include "garage/led/led_controller.h"

#include <algorithm>

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_links.h"
#include "garage/parts/upgradable.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {

constexpr std::string_view kStoredSuffix = "_LEDMode";

}  // namespace

float LEDController::Now() const { return static_cast<float>(world().time().time); }

// The key is the car's name with the suffix: a car_name of "abc" gives "abc_LEDMode". Without an
// Upgradable on the parent the suffix alone is the key.
std::string LEDController::StoredKey() const {
  const platform::Transform* holder = transform().parent();
  const auto* parts = holder ? holder->object().GetComponent<Upgradable>() : nullptr;
  return (parts ? parts->car_name : std::string()) + std::string(kStoredSuffix);
}

int LEDController::StoredMode() const { return world().settings().GetInt(StoredKey(), 0); }

// Null for an index outside modes and also for a program without colours, so a caller with a
// non-null result may read its first colour.
const LEDMode* LEDController::Program() const {
  if (mode < 0 || mode >= static_cast<int>(modes.size())) return nullptr;
  const LEDMode& program = modes[static_cast<std::size_t>(mode)];
  return program.led_colors.empty() ? nullptr : &program;
}

int LEDController::NextStep(const LEDMode& program, int step) {
  return step + 1 < static_cast<int>(program.led_colors.size()) ? step + 1 : 0;
}

void LEDController::KeepModeInRange() {
  if (mode < 0 || mode >= static_cast<int>(modes.size())) mode = 0;
}

void LEDController::RestartProgram() {
  KeepModeInRange();
  const LEDMode* program = Program();
  max_colors = program ? static_cast<int>(program->led_colors.size()) : 0;
  last_color_time = Now();
  last_color_index = 0;
  SetColors();
}

void LEDController::Activate() {
  online = T4::IsOnline();
  if (online) {
    const auto* car = transform().root().object().GetComponent<NetworkedPaintCar>();
    netshadow = car && !car->paintIsLocalPlayer();
  }
  // A copy of another player's car keeps the mode it has; the store holds the local player's
  // choice.
  if (!netshadow) mode = StoredMode();
  KeepModeInRange();
  SetLEDModeToGarage();
  RestartProgram();
  paints.clear();
  for (Paint* paint : transform().root().object().GetComponentsInChildren<Paint>(true)) {
    if (paint->partType == PaintPartType::ptNeon) paints.emplace_back(*paint);
  }
  active = true;
}

// Only stops Update; the paints keep the last colour written to them.
void LEDController::Deactivate() { active = false; }

std::string LEDController::SetNextMode() {
  // With three programs the order is 0, 1, 2 and back to 0. With none, mode becomes 0 and the
  // caption returned is empty.
  mode = mode + 1 < static_cast<int>(modes.size()) ? mode + 1 : 0;
  SetLEDModeToGarage();
  world().settings().SetInt(StoredKey(), mode);
  RestartProgram();
  const LEDMode* program = Program();
  return program ? T4::LangStr(program->cap_eng, program->cap_ru) : std::string();
}

void LEDController::UpdateModeRemotely(int newmode) {
  // Activate comes first because it may load the stored mode; newmode is set after it and so wins.
  if (!active) Activate();
  mode = newmode;
  RestartProgram();
}

void LEDController::SetLEDModeToGarage() {
  if (auto* hub = world().Find<garage>(garage::kObjectName)) hub->led_controller_mode = mode;
}

void LEDController::SetColors() {
  const LEDMode* program = Program();
  if (!program) return;
  const auto step = [program](int index) { return program->led_colors[static_cast<std::size_t>(index)].color; };
  lastColor = step(last_color_index);
  front_index = NextStep(*program, last_color_index);
  frontColor = step(front_index);
}

// With an interval of 2 and 0.5 elapsed, the result lies 0.25 of the way to the next colour. An
// interval of 0 skips the division and gives the next colour at once. A program of one colour
// fades into itself and stays constant.
platform::Color LEDController::Blend(const LEDMode& program, int step, float elapsed) {
  const LEDColor& from = program.led_colors[static_cast<std::size_t>(step)];
  const LEDColor& to = program.led_colors[static_cast<std::size_t>(NextStep(program, step))];
  const float f = from.interval > 0 ? std::clamp(elapsed / from.interval, 0.0f, 1.0f) : 1.0f;
  return from.color + (to.color - from.color) * f;
}

void LEDController::Update() {
  if (!active) return;
  // The networked car may write `mode` directly: a program the car lacks runs the first, and a step the new
  // program does not have starts it from its beginning.
  const int before = mode;
  KeepModeInRange();
  const LEDMode* program = Program();
  if (!program) return;
  const int steps = static_cast<int>(program->led_colors.size());
  // A valid mode written directly goes on from the same step number if it has that step: at step
  // 4, a program of three colours starts over and one of six carries on.
  if (mode != before || last_color_index >= steps) RestartProgram();

  const float now = Now();
  time_from_lastcolor = now - last_color_time;
  // Moves on by at most one step per frame, and the new step counts from now, so time beyond the
  // interval is not carried over.
  if (time_from_lastcolor > program->led_colors[static_cast<std::size_t>(last_color_index)].interval) {
    last_color_time = now;
    last_color_index = NextStep(*program, last_color_index);
    SetColors();
    time_from_lastcolor = 0;
  }
  curColor = Blend(*program, last_color_index, time_from_lastcolor);
  UpdatePaints();
}

void LEDController::UpdatePaints() {
  for (const auto& handle : paints) {
    // A paint destroyed since Activate gives null here and is skipped.
    if (Paint* paint = handle.get()) paint->MaterialSetColor("_Color", curColor);
  }
}

// --- The caption ---

float LEDControllerModeLabel::Alpha(float elapsed) {
  if (elapsed < kShownFor) return 1;
  // 3.25 s gives 0.75, and from 4 s on the clamp holds it at 0.
  return std::clamp(1 - (elapsed - kShownFor) / kFadeFor, 0.0f, 1.0f);
}

void LEDControllerModeLabel::ShowText(const std::string& text) {
  if (auto* label = GetComponent<platform::Text>()) label->SetText(text);
  show_time = static_cast<float>(world().time().time);
}

void LEDControllerModeLabel::Update() {
  auto* label = GetComponent<platform::Text>();
  if (!label) return;
  const float elapsed = static_cast<float>(world().time().time) - show_time;
  label->color = {1, 1, 1, Alpha(elapsed)};
}

}  // namespace talvyn
