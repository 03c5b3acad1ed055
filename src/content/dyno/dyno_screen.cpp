#include "content/dyno/dyno_screen.h"

#include <string>

#include "content/backgrounds/scenery.h"
#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/mesh_data.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "core/helpers/t4.h"
#include "garage/dyno/dyno_scale.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::dyno_room {

namespace {

using platform::Color;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr const char* kScreenPicture = "Textures/dyno_graph";
constexpr int kPictureWidth = 512, kPictureHeight = 500;  // px
// The screen's own frame: x runs from the viewer's right to left, so that the rpm labels' places read from
// left to right. The picture's column 39 (the axis's start) sits at x 0.271 and column 463 at -0.255.
constexpr float kUnitsPerPixel = 0.526f / dyno::kGraphWidth;
constexpr float kLeftEdgeX = 0.271f + dyno::kGraphLeft * kUnitsPerPixel;  // column 0
constexpr float kAboveScreen = 0.0025f;                                   // units the labels stand out of the picture

const Color kBackdropTop{0.05f, 0.09f, 0.16f, 1};
const Color kBackdropBottom{0.02f, 0.04f, 0.08f, 1};
const Color kGridLine{0.16f, 0.24f, 0.34f, 1};
const Color kAxis{0.7764706f, 0.85882354f, 0.92156863f, 1};
const Color kTorqueText{0.45f, 1, 0.5f, 1};
const Color kPowerText{1, 0.42f, 0.38f, 1};
const Color kRpmText{0.82f, 0.88f, 0.95f, 1};

float XOfColumn(float column) { return kLeftEdgeX - column * kUnitsPerPixel; }
float YOfRow(float row) { return row * kUnitsPerPixel; }

// The empty graph: a dark gradient, the value grid at each seventh, the two axes and ticks along the rpm axis.
std::shared_ptr<platform::Texture> PaintBackground() {
  auto picture =
      std::make_shared<platform::Texture>(kPictureWidth, kPictureHeight, platform::TextureOptions{.mipmaps = false});
  for (int y = 0; y < kPictureHeight; ++y) {
    const Color row = platform::Lerp(kBackdropBottom, kBackdropTop, static_cast<float>(y) / kPictureHeight);
    for (int x = 0; x < kPictureWidth; ++x) picture->SetPixel(x, y, row);
  }
  for (int k = 1; k <= 7; ++k) {
    const int y = dyno::kGraphBottom + k * (dyno::kGraphHeight - 1) / 7;
    for (int x = dyno::kGraphLeft; x <= dyno::kGraphRight; ++x) picture->SetPixel(x, y, kGridLine);
  }
  for (int t = 0; t < 2; ++t) {
    for (int x = dyno::kGraphLeft - 4; x <= dyno::kGraphRight + 4; ++x)
      picture->SetPixel(x, dyno::kGraphBottom - t, kAxis);
    for (int y = dyno::kGraphBottom; y <= dyno::kGraphTop; ++y) {
      picture->SetPixel(dyno::kGraphLeft - t, y, kAxis);
      picture->SetPixel(dyno::kGraphRight + t, y, kAxis);
    }
  }
  for (int k = 1; k <= 7; ++k) {
    const int y = dyno::kGraphBottom + k * (dyno::kGraphHeight - 1) / 7;
    for (int d = 1; d <= 5; ++d) {
      picture->SetPixel(dyno::kGraphLeft - d, y, kAxis);
      picture->SetPixel(dyno::kGraphRight + d, y, kAxis);
    }
  }
  picture->Apply();
  return picture;
}

// The picture as a quad facing the viewer (local +z), column 0 on the viewer's left.
kit::MeshData PictureQuad() {
  kit::MeshData quad;
  const float left = XOfColumn(0), right = XOfColumn(kPictureWidth);
  const float top = YOfRow(kPictureHeight);
  const glm::vec3 normal{0, 0, 1};
  const auto a = quad.AddVertex({left, 0, 0}, normal, {0, 0});
  const auto b = quad.AddVertex({left, top, 0}, normal, {0, 1});
  const auto c = quad.AddVertex({right, top, 0}, normal, {1, 1});
  const auto d = quad.AddVertex({right, 0, 0}, normal, {1, 0});
  quad.AddQuad(0, a, b, c, d);
  return quad;
}

struct LabelStyle {
  float height;  // units of the screen's frame
  Color colour;
  TextAnchor anchor;
};

platform::TextMesh& AddLabel(Object& screen, const std::string& name, glm::vec2 at, const LabelStyle& style,
                             const std::string& text, float scale) {
  Object& object = screen.world().CreateObject(name, &screen.transform());
  // The screen's frame faces the viewer with its z; a text reads for a camera looking along its own +z.
  object.transform().SetLocalPositionAndRotation({at.x, at.y, kAboveScreen}, platform::Euler(0, 180, 0));
  object.transform().SetLocalScale(glm::vec3(1 / scale));
  auto& label = object.AddComponent<platform::TextMesh>();
  label.SetFontSize(64);
  label.SetCharacterSize(style.height * scale);
  label.SetColor(style.colour);
  label.SetAnchor(style.anchor);
  label.SetFontStyle(platform::typeset::FontStyle::kBold);
  label.SetText(text);
  return label;
}

void AddLabels(Object& screen, float scale) {
  constexpr float kValue = 0.022f, kCaption = 0.028f, kTitle = 0.02f;
  const LabelStyle torque{kValue, kTorqueText, TextAnchor::kMiddleRight};
  const LabelStyle power{kValue, kPowerText, TextAnchor::kMiddleLeft};
  for (int n = 1; n <= 8; ++n) {
    const float row = dyno::kGraphBottom + static_cast<float>((n - 1) * (dyno::kGraphHeight - 1)) / 7;
    AddLabel(screen, "label_NM" + std::to_string(n), {XOfColumn(dyno::kGraphLeft - 8), YOfRow(row)}, torque, "", scale);
    AddLabel(screen, "label_PS" + std::to_string(n), {XOfColumn(dyno::kGraphRight + 8), YOfRow(row)}, power, "", scale);
  }
  const LabelStyle rpm{kValue, kRpmText, TextAnchor::kUpperCenter};
  for (int n = 1; n <= 11; ++n) {
    // The dynamometer moves labels 2 to 10 along the axis; 1 and 11 stay at its ends.
    const float x = n == 11 ? XOfColumn(dyno::kGraphRight) : XOfColumn(dyno::kGraphLeft);
    AddLabel(screen, "label_rpm" + std::to_string(n), {x, YOfRow(dyno::kGraphBottom - 10)}, rpm, "", scale);
  }
  // The two results, one over the other above the graph, in the curves' colours.
  const bool english = T4::english();
  const float middle = XOfColumn((dyno::kGraphLeft + dyno::kGraphRight) / 2.0f);
  AddLabel(screen, "Power_caption", {middle, YOfRow(dyno::kGraphTop + 76)},
           {kCaption, kPowerText, TextAnchor::kMiddleCenter}, english ? "Power" : "Мощность", scale);
  AddLabel(screen, "Torque_caption", {middle, YOfRow(dyno::kGraphTop + 34)},
           {kCaption, kTorqueText, TextAnchor::kMiddleCenter}, english ? "Torque" : "Крутящий момент", scale);
  // The units over the value axes, and the rpm axis's name under its figures.
  const float units_y = YOfRow(dyno::kGraphTop + 22);
  AddLabel(screen, "AxisTorque", {XOfColumn(dyno::kGraphLeft - 8), units_y},
           {kTitle, kTorqueText, TextAnchor::kMiddleRight}, english ? "N·m" : "Н·м", scale);
  AddLabel(screen, "AxisPower", {XOfColumn(dyno::kGraphRight + 8), units_y},
           {kTitle, kPowerText, TextAnchor::kMiddleLeft}, english ? "hp" : "л.с.", scale);
  AddLabel(screen, "AxisRpm", {middle, YOfRow(dyno::kGraphBottom - 46)}, {kTitle, kRpmText, TextAnchor::kMiddleCenter},
           english ? "engine speed, rpm" : "обороты, об/мин", scale);
}

// The housing round the picture: a dark bezel wide enough for the value labels, a thin lit rim.
void AddBezel(Object& screen) {
  const float left = XOfColumn(-70), right = XOfColumn(kPictureWidth + 70);
  const float bottom = YOfRow(-24), top = YOfRow(kPictureHeight + 24);
  const float width = left - right, height = top - bottom;
  const glm::vec3 middle{(left + right) / 2, (top + bottom) / 2, 0};
  kit::MeshData bezel = kit::Box({width, height, 0.02f});
  kit::Transform(bezel, backgrounds::Placed(middle - glm::vec3(0, 0, 0.011f)));
  kit::MeshData rim = kit::Box({width + 0.01f, height + 0.01f, 0.012f});
  kit::Transform(rim, backgrounds::Placed(middle - glm::vec3(0, 0, 0.016f)));
  backgrounds::AddScenery(
      screen, "Bezel", "Dyno/Meshes/screen_bezel",
      [bezel, rim] {
        kit::MeshData both = bezel;
        kit::Append(both, rim, 1);
        return both;
      },
      {{.colour = {0.05f, 0.055f, 0.065f, 1}, .gloss = 0.4f, .shininess = 60},
       {.colour = {0.3f, 0.5f, 0.8f, 1}, .glow = {0.25f, 0.45f, 0.8f, 1}}},
      false);
}

}  // namespace

void RegisterScreen(World& world) {
  platform::Resources& resources = world.resources();
  if (resources.HasAsset<platform::Material>(kScreenMaterial)) return;
  resources.AddAsset<platform::Texture>(kScreenPicture, [] { return PaintBackground(); });
  resources.AddAsset<platform::Material>(kScreenMaterial, [&world] {
    auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
    material->SetName("dyno_screen");
    material->SetMainTexture(world.resources().Load<platform::Texture>(kScreenPicture));
    return material;
  });
}

std::shared_ptr<platform::Material> BuildScreen(World& world, const ScreenPlace& place) {
  RegisterScreen(world);
  Object& screen = world.CreateObject("Screen");
  // Turned to face -z: its x then runs to the viewer's right-to-left, as the label places expect.
  screen.transform().SetPositionAndRotation(place.centre_bottom, platform::Euler(0, 180, 0));
  screen.transform().SetLocalScale(glm::vec3(place.scale));
  Object& picture = world.CreateObject("Picture", &screen.transform());
  auto& renderer = picture.AddComponent<platform::MeshRenderer>();
  if (!world.resources().HasAsset<platform::Mesh>("Dyno/Meshes/screen"))
    world.resources().AddAsset<platform::Mesh>("Dyno/Meshes/screen",
                                               [] { return kit::ToMesh(PictureQuad(), "screen"); });
  renderer.sharedMesh = world.resources().Load<platform::Mesh>("Dyno/Meshes/screen");
  auto material = world.resources().Load<platform::Material>(kScreenMaterial);
  renderer.SetSharedMaterial(material);
  renderer.castShadows = false;
  AddBezel(screen);
  AddLabels(screen, place.scale);
  return material;
}

}  // namespace talvyn::content::dyno_room
