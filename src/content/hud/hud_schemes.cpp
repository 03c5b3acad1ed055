#include "content/hud/hud_schemes.h"

namespace talvyn::content {

namespace {

// Where an element sits: x, y as fractions of the canvas, and its pivot. Elements on the right keep their
// right edge near the screen's, those on the left their left edge, so that 4:3 and 20:9 screens both work.
struct Spot {
  ceType kind;
  float x, y, pivot_x, pivot_y;
};

constexpr float kRight = 0.975f;  // of the width: the right column's edge
constexpr float kBottom = 0.05f;  // of the height
constexpr float kTop = 0.965f;

// In every scheme. The chat sits in the left column under the top row, clear of the room's start lights at the
// top's middle, with room for its typing line beside it.
constexpr Spot kCommon[] = {
    {ceType::ceAccelerator, kRight, kBottom, 1, 0},
    {ceType::ceBrake, 0.8f, kBottom, 1, 0},
    {ceType::ceHandbrake, 0.62f, kBottom, 1, 0},
    {ceType::ceExit, 0.02f, kTop, 0, 1},
    {ceType::ceEvacuate, 0.13f, kTop, 0, 1},
    {ceType::ceIgnitionKey, 0.24f, kTop, 0, 1},
    {ceType::ceChat, 0.02f, 0.8f, 0, 1},
    {ceType::ceCarExit, 0.76f, kTop, 1, 1},
    {ceType::ceLight, 0.87f, kTop, 1, 1},
    {ceType::ceCamera, 0.98f, kTop, 1, 1},
    {ceType::ceCarEnter, kRight, 0.3f, 1, 0},
    {ceType::ceManControl, 0, 0, 0, 0},
};

// The steering: the wheel turns about its centre, so it is placed by its centre.
constexpr Spot kWheel[] = {{ceType::ceRule, 0.17f, 0.26f, 0.5f, 0.5f}};
constexpr Spot kTilt[] = {{ceType::ceTilt, 0.5f, 0.5f, 0.5f, 0.5f}};
constexpr Spot kButtons[] = {{ceType::ceLeft, 0.03f, 0.06f, 0, 0}, {ceType::ceRight, 0.2f, 0.06f, 0, 0}};
// The gearbox.
constexpr Spot kAutomatic[] = {{ceType::ceAutomaticGearbox, 0.5f, 0.5f, 0.5f, 0.5f}};
constexpr Spot kSequential[] = {{ceType::ceGearBoxDown, kRight, 0.41f, 1, 0},
                                {ceType::ceGearBoxUp, kRight, 0.58f, 1, 0}};
constexpr Spot kGate[] = {{ceType::ceGearboxAll, kRight, 0.4f, 1, 0},
                          {ceType::ceGearBoxHandle, 0.5f, 0.5f, 0.5f, 0.5f}};

template <std::size_t N>
void Add(ControlScheme& scheme, const Spot (&spots)[N]) {
  for (const Spot& spot : spots) {
    scheme.element.push_back({.type = spot.kind, .position = {spot.x, spot.y, spot.pivot_x, spot.pivot_y}});
  }
}

template <std::size_t S, std::size_t G>
ControlScheme Scheme(const char* name, const Spot (&steering)[S], const Spot (&gearbox)[G], const char* english,
                     const char* russian) {
  ControlScheme scheme{.name = name, .descriptionEn = english, .descriptionRu = russian};
  Add(scheme, kCommon);
  Add(scheme, steering);
  Add(scheme, gearbox);
  return scheme;
}

}  // namespace

glm::vec2 HudElementSize(ceType kind) {
  switch (kind) {
    case ceType::ceAccelerator:
      return {150, 230};
    case ceType::ceBrake:
      return {170, 150};
    case ceType::ceRule:
      return {300, 300};
    case ceType::ceGearboxAll:
      return {250, 250};
    case ceType::ceGearBoxHandle:
      return {64, 64};
    case ceType::ceLeft:
    case ceType::ceRight:
      return {140, 140};
    case ceType::ceHandbrake:
    case ceType::ceGearBoxUp:
    case ceType::ceGearBoxDown:
      return {110, 110};
    case ceType::ceCarEnter:
      return {130, 130};
    case ceType::ceManControl:
    case ceType::ceTilt:
    case ceType::ceAutomaticGearbox:
      return {10, 10};
    default:
      return {88, 88};
  }
}

std::vector<ControlScheme> HudSchemes() {
  return {
      Scheme("wheel", kWheel, kAutomatic, "Steering wheel, automatic gearbox", "Руль, автоматическая коробка"),
      Scheme("wheel_gate", kWheel, kGate, "Steering wheel, gear gate", "Руль, кулиса передач"),
      Scheme("buttons_sequential", kButtons, kSequential, "Steering buttons, gear buttons",
             "Кнопки поворота, кнопки передач"),
      Scheme("tilt", kTilt, kAutomatic, "Tilt steering, automatic gearbox", "Наклон, автоматическая коробка"),
      Scheme("buttons", kButtons, kAutomatic, "Steering buttons, automatic gearbox",
             "Кнопки поворота, автоматическая коробка"),
      Scheme("tilt_sequential", kTilt, kSequential, "Tilt steering, gear buttons", "Наклон, кнопки передач"),
  };
}

}  // namespace talvyn::content
