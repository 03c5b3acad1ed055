// The dynamometer's result at the end of a run: the curves drawn onto a copy of the screen's picture, the
// axis labels, the captions in the player's language and the figures stored for the garage.
#include <string>

#include "core/helpers/t4.h"
#include "garage/dyno/dynamometer.h"
#include "garage/parts/upgradable.h"
#include "platform/math/rounding.h"
#include "platform/render/material.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {

// The graph shows a quarter of headroom over the largest samples.
constexpr float kHeadroom = 1.25f;
constexpr int kValueLabels = 8;
constexpr int kRpmLabels = 11;
constexpr int kRpmPerLabel = 1000;
// Past this scale (rpm) the thousands stand too close to read: only the even ones keep their labels.
constexpr int kCrowdedScaleRpm = 10000;
// The rpm labels' x in their parent: at the axis's start, and per share of the axis.
constexpr float kRpmLabelStartX = 0.271f;
constexpr float kRpmLabelSpanX = -0.526f;
const platform::Color kGridColour{0.7764706f, 0.85882354f, 0.92156863f, 1};
const platform::Color kPowerColour{1, 0, 0, 1};
const platform::Color kTorqueColour{0, 1, 0, 1};
// Rows each side of a curve's pixel that its pen also paints, so that the curve reads from across the room.
constexpr int kPenHalfWidth = 1;

platform::TextMesh* Label(platform::World& world, const std::string& name) {
  return world.Find<platform::TextMesh>(name);
}

// A curve's pixel, with the pen's width across it; nothing lands on the axis.
void Plot(platform::Texture& texture, int x, int y, platform::Color colour) {
  for (int dy = -kPenHalfWidth; dy <= kPenHalfWidth; ++dy) {
    if (y + dy > dyno::kLowestCurveRow) texture.SetPixel(x, y + dy, colour);
  }
}

void Join(platform::Texture& texture, int x0, int y0, int x1, int y1, platform::Color colour) {
  for (int dy = -kPenHalfWidth; dy <= kPenHalfWidth; ++dy) {
    Dynamometer::DrawLine(texture, x0, y0 + dy, x1, y1 + dy, colour);
  }
}

}  // namespace

void Dynamometer::DrawGraph() {
  if (srcTex) destTex = std::make_shared<platform::Texture>(*srcTex);
  nm_max = platform::RoundToInt(static_cast<float>(nm_max) * kHeadroom);
  ps_max = platform::RoundToInt(static_cast<float>(ps_max) * kHeadroom);
  const int torque_top = dyno::AxisTop(nm_max);
  const int power_top = dyno::AxisTop(ps_max);
  FillValueLabels("label_NM", nm_min, torque_top);
  FillValueLabels("label_PS", ps_min, power_top);
  FillRpmLabels();
  DrawCurves(power_top, torque_top);
  WriteCaptions();
  if (destTex) {
    destTex->Apply();
    if (screen_material) screen_material->SetMainTexture(destTex);
  }
}

void Dynamometer::FillValueLabels(const char* prefix, int smallest, int top) {
  for (int n = 1; n <= kValueLabels; ++n) {
    if (platform::TextMesh* label = Label(world(), prefix + std::to_string(n)))
      label->SetText(std::to_string(dyno::ValueLabel(n, smallest, top)));
  }
}

void Dynamometer::FillRpmLabels() {
  for (int n = 1; n <= kRpmLabels; ++n) {
    platform::TextMesh* label = Label(world(), "label_rpm" + std::to_string(n));
    if (!label) continue;
    const int rpm = (n - 1) * kRpmPerLabel;
    if (n == 1) {
      label->SetText("0");
    } else if (n == kRpmLabels) {
      // The axis's end, where the last label stands.
      label->SetText(std::to_string(gr_max_rpm));
    } else {
      label->SetText(std::to_string(rpm));
      const float share = dyno::RpmShare(rpm, gr_max_rpm);
      platform::Transform& at = label->transform();
      glm::vec3 place = at.localPosition();
      place.x = share * kRpmLabelSpanX + kRpmLabelStartX;
      at.SetLocalPosition(place);
      if (destTex) {
        const int column = dyno::kGraphLeft + platform::RoundToInt(dyno::kGraphWidth * share);
        for (int row = dyno::kGraphBottom; row <= dyno::kGraphTop; ++row) destTex->SetPixel(column, row, kGridColour);
      }
    }
    const bool crowded = gr_max_rpm > kCrowdedScaleRpm && n < kRpmLabels && (n - 1) % 2 == 1;
    if (gr_max_rpm + kRpmPerLabel < n * kRpmPerLabel || crowded) label->object().SetActive(false);
  }
}

void Dynamometer::DrawCurves(int power_top, int torque_top) {
  if (!destTex) return;
  platform::Texture& picture = *destTex;
  int last_column = dyno::kGraphLeft, last_power = 0, last_torque = 0;
  for (int column = dyno::kGraphLeft; column <= dyno::kGraphRight; ++column) {
    const auto slot = static_cast<std::size_t>(dyno::SlotOfColumn(column));
    if (nm[slot] <= 0) continue;
    const int power = platform::RoundToInt(dyno::ValueRow(ps[slot], power_top));
    const int torque = platform::RoundToInt(dyno::ValueRow(nm[slot], torque_top));
    if (power > dyno::kLowestCurveRow) Plot(picture, column, power, kPowerColour);
    if (torque > dyno::kLowestCurveRow) Plot(picture, column, torque, kTorqueColour);
    if (last_column > dyno::kGraphLeft) {
      if (torque > dyno::kLowestCurveRow && last_torque > dyno::kLowestCurveRow)
        Join(picture, last_column, last_torque, column, torque, kTorqueColour);
      if (power > dyno::kLowestCurveRow && last_power > dyno::kLowestCurveRow)
        Join(picture, last_column, last_power, column, power, kPowerColour);
    }
    last_column = column;
    last_power = power;
    last_torque = torque;
  }
}

void Dynamometer::WriteCaptions() {
  const std::string power = std::to_string(platform::RoundToInt(static_cast<float>(ps_max) / kHeadroom));
  const std::string torque = std::to_string(platform::RoundToInt(static_cast<float>(nm_max) / kHeadroom));
  const std::string power_rpm = std::to_string(ps_max_rpm), torque_rpm = std::to_string(nm_max_rpm);
  if (platform::TextMesh* caption = Label(world(), "Power_caption")) {
    caption->SetText(T4::english() ? power + " HP at " + power_rpm + " rpm" : power + " л.с. при " + power_rpm + " об");
  }
  if (platform::TextMesh* caption = Label(world(), "Torque_caption")) {
    caption->SetText(T4::english() ? torque + " NM at " + torque_rpm + " rpm"
                                   : torque + " НМ при " + torque_rpm + " об");
  }
}

void Dynamometer::StoreFigures() {
  platform::SettingsStore& settings = world().settings();
  const std::string& key = u ? u->car_name : CarName;
  settings.SetInt(key + "_DynoMaxPower", platform::RoundToInt(static_cast<float>(ps_max) / kHeadroom));
  settings.SetInt(key + "_DynoMaxPowerRPM", ps_max_rpm);
  settings.SetInt(key + "_DynoMaxTorque", platform::RoundToInt(static_cast<float>(nm_max) / kHeadroom));
  settings.SetInt(key + "_DynoMaxTorqueRPM", nm_max_rpm);
  if (!dt) return;
  for (std::size_t i = 0; i < dt->perfomance.size(); ++i) {
    const std::string point = key + "_dyno" + std::to_string(i);
    settings.SetFloat(point + ".x", dt->perfomance[i].x);
    settings.SetFloat(point + ".y", dt->perfomance[i].y);
  }
}

}  // namespace talvyn
