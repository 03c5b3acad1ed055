#include "content/cars/navigator_screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

#include "content/cars/cabin.h"
#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/shapes.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/navigator/kor_navigator.h"

namespace talvyn::content {

namespace {

using platform::Object;

// The screen, in its own frame: x right and y up as the driver sees it, the face towards -z.
constexpr glm::vec2 kScreen{0.159f, 0.1138f};  // m
constexpr float kBezel = 0.011f;               // m of housing round the screen
constexpr float kHousingDepth = 0.022f;        // m
constexpr float kBarHeight = 0.015f;           // m, the caption's bar and the speed and clock's bar
constexpr float kBarOverlap = 0.001f;          // m the bars reach past the screen on each side, over its edge
constexpr float kLift = 0.0006f;               // m each overlay stands in front of the one below
constexpr float kTextSize = 0.011f;            // m, one em of the bars' texts
constexpr float kArrowLength = 0.016f;         // m, tip to tail
constexpr float kIconSize = 0.011f;            // m a side
constexpr int kIconPicture = 64;               // px a side
constexpr float kWindow = 0.4f;                // the map window's side is kWindow² of the picture's

constexpr platform::Color kBar{0.07f, 0.09f, 0.12f, 1};
constexpr platform::Color kArrow{0.95f, 0.25f, 0.12f, 1};
constexpr platform::Color kArrowRim{1, 1, 1, 1};
constexpr platform::Color kNorth{0.9f, 0.15f, 0.12f, 1};
constexpr platform::Color kSouth{0.85f, 0.87f, 0.9f, 1};
constexpr platform::Color kText{0.92f, 0.96f, 1, 1};
constexpr platform::Color kIconBlue{0.12f, 0.4f, 0.85f, 1};

std::shared_ptr<platform::Material> Unlit(platform::World& world, const platform::Color& colour) {
  auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
  material->SetColor(colour);
  return material;
}

// A flat shape in the xz plane seen from both sides, from a fan of triangles round its first point.
std::shared_ptr<platform::Mesh> FlatFan(const std::vector<glm::vec3>& points, const char* name) {
  auto mesh = std::make_shared<platform::Mesh>(name);
  mesh->SetVertices(points);
  mesh->SetNormals(std::vector<glm::vec3>(points.size(), glm::vec3(0, 1, 0)));
  mesh->SetUv(std::vector<glm::vec2>(points.size(), glm::vec2(0.5f)));
  std::vector<std::uint32_t> corners;
  for (std::uint32_t k = 1; k + 1 < points.size(); ++k) {
    corners.insert(corners.end(), {0, k, k + 1, 0, k + 1, k});
  }
  mesh->SetTriangles(std::move(corners));
  return mesh;
}

// The four-corner screen: corners 0 and 1 lie opposite each other (lower left and upper right), which the
// navigator relies on to tell where a world place falls on the screen.
std::shared_ptr<platform::Mesh> Quad(glm::vec2 size, const char* name) {
  const glm::vec2 h = 0.5f * size;
  auto mesh = std::make_shared<platform::Mesh>(name);
  mesh->SetVertices({{-h.x, -h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, {-h.x, h.y, 0}});
  mesh->SetNormals(std::vector<glm::vec3>(4, glm::vec3(0, 0, -1)));
  mesh->SetUv({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  mesh->SetTriangles({0, 3, 1, 0, 1, 2});  // clockwise seen from -z
  return mesh;
}

Object& Part(Object& parent, const char* name, glm::vec3 at, glm::quat turn = {1, 0, 0, 0}) {
  Object& part = parent.world().CreateObject(name, &parent.transform());
  part.transform().SetLocalPositionAndRotation(at, turn);
  return part;
}

void Draw(Object& object, std::shared_ptr<platform::Mesh> mesh, std::shared_ptr<platform::Material> material) {
  auto& renderer = object.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
}

platform::TextMesh& Label(Object& parent, const char* name, glm::vec3 at, platform::typeset::TextAnchor anchor) {
  auto& text = Part(parent, name, at).AddComponent<platform::TextMesh>();
  text.SetCharacterSize(kTextSize);
  text.SetFontSize(40);
  text.SetColor(kText);
  text.SetAnchor(anchor);
  return text;
}

// Turns a dial's frame so that its local y points at the driver and its local +z up the screen: a turn
// about y then moves what it carries clockwise as the driver sees it.
glm::quat FacingDriver() { return platform::AngleAxis(-90.0f, platform::kRight); }

// The car's arrow: a chevron whose tip lies along local -z (the navigator turns it half round).
void AddArrow(Object& screen) {
  platform::World& world = screen.world();
  Object& here = Part(screen.transform().parent()->object(), "navi_here", {0, 0, -5 * kLift}, FacingDriver());
  here.SetActive(false);  // shown by the navigator once it runs
  const float l = kArrowLength;
  Object& arrow = Part(here, "compass", glm::vec3(0));
  Draw(arrow,
       FlatFan({{0, 0, -0.55f * l}, {0.36f * l, 0, 0.45f * l}, {0, 0, 0.22f * l}, {-0.36f * l, 0, 0.45f * l}},
               "navi_arrow"),
       Unlit(world, kArrow));
  Object& rim = Part(arrow, "rim", {0, -kLift, 0});
  const float r = 1.25f;
  Draw(rim,
       FlatFan({{0, 0, -0.55f * l * r},
                {0.36f * l * r, 0, 0.45f * l * r},
                {0, 0, 0.22f * l * r},
                {-0.36f * l * r, 0, 0.45f * l * r}},
               "navi_arrow_rim"),
       Unlit(world, kArrowRim));
  arrow.GetComponent<platform::MeshRenderer>()->SetEnabled(false);  // the navigator shows it
}

// The north needle at the right end of the lower bar: red towards north, pale towards south.
void AddNorthNeedle(Object& bar) {
  platform::World& world = bar.world();
  Object& north = Part(bar, "navi_north", {0.5f * kScreen.x - 0.008f, 0, -kLift}, FacingDriver());
  Object& needle = Part(north, "compass", glm::vec3(0));
  const float w = 0.0022f, l = 0.0062f;
  Draw(needle, FlatFan({{0, 0, l}, {w, 0, 0}, {-w, 0, 0}}, "navi_north_half"), Unlit(world, kNorth));
  Object& south = Part(needle, "south", glm::vec3(0));
  Draw(south, FlatFan({{0, 0, -l}, {-w, 0, 0}, {w, 0, 0}}, "navi_south_half"), Unlit(world, kSouth));
}

// The service station's icon: a white fuel pump on a blue tile.
std::shared_ptr<platform::Material> ServiceIconMaterial(platform::World& world) {
  constexpr const char* kPath = "CarLooks/Textures/navi_service";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kPath)) {
    resources.AddAsset<platform::Texture>(kPath, [] {
      const auto s = static_cast<float>(kIconPicture);
      kit::Picture icon(kIconPicture, kIconPicture, {0, 0, 0, 0});
      kit::Draw(icon, kit::RoundedRect({2, 2}, {s - 2, s - 2}, 10), kit::Solid(kIconBlue));
      kit::Draw(icon, kit::RoundedRect({0.26f * s, 0.16f * s}, {0.58f * s, 0.8f * s}, 3), kit::Solid(platform::kWhite));
      kit::Draw(icon, kit::RoundedRect({0.31f * s, 0.56f * s}, {0.53f * s, 0.73f * s}, 2), kit::Solid(kIconBlue));
      kit::Draw(icon, kit::Line({0.58f * s, 0.62f * s}, {0.72f * s, 0.52f * s}, 3), kit::Solid(platform::kWhite));
      kit::Draw(icon, kit::Line({0.72f * s, 0.52f * s}, {0.72f * s, 0.28f * s}, 3), kit::Solid(platform::kWhite));
      return kit::ToTexture(icon);
    });
  }
  auto material = std::make_shared<platform::Material>(SharedShader(world, "cutout"));
  material->SetMainTexture(resources.Load<platform::Texture>(kPath));
  return material;
}

}  // namespace

NavigatorPlace NavigatorPlaceOf(const CabinLayout& cabin) {
  const float half_height = 0.5f * kScreen.y + kBezel;
  return {{0.06f, cabin.dash_top + half_height + 0.012f, cabin.dash_rear + 0.09f},
          platform::AngleAxis(10.0f, platform::kRight)};
}

kit::MeshData NavigatorHousing() {
  const glm::vec3 size{kScreen.x + 2 * kBezel, kScreen.y + 2 * kBezel, kHousingDepth};
  kit::MeshData mesh = kit::Transformed(kit::RoundedBox(size, 0.007f, 2),
                                        glm::translate(glm::mat4(1), glm::vec3(0, 0, 0.5f * kHousingDepth)));
  // The stalk down to the dash, behind the housing.
  const float stalk = 0.5f * size.y + 0.02f;
  kit::Append(mesh, kit::Transformed(kit::Cylinder(0.009f, stalk, 12),
                                     glm::translate(glm::mat4(1), glm::vec3(0, -0.5f * stalk, kHousingDepth))));
  return mesh;
}

void AddNavigatorScreen(Object& navigator, const std::shared_ptr<platform::Material>& idle_screen) {
  platform::World& world = navigator.world();
  Object& screen = Part(navigator, "navi_screen", {0, 0, -kLift});
  Draw(screen, Quad(kScreen, "navi_screen"), idle_screen);
  const auto bar = Unlit(world, kBar);
  using platform::typeset::TextAnchor;

  Object& up = Part(screen, "navi_screen_front_up", {0, 0.5f * (kScreen.y - kBarHeight), -kLift});
  Draw(up, Quad({kScreen.x + 2 * kBarOverlap, kBarHeight}, "navi_bar"), bar);
  Label(up, "txt_caption", {0, 0, -kLift}, TextAnchor::kMiddleCenter);

  Object& down = Part(screen, "navi_screen_front_down", {0, -0.5f * (kScreen.y - kBarHeight), -kLift});
  Draw(down, Quad({kScreen.x + 2 * kBarOverlap, kBarHeight}, "navi_bar"), bar);
  Label(down, "txt_speed", {-0.5f * kScreen.x + 0.005f, 0, -kLift}, TextAnchor::kMiddleLeft);
  Label(down, "txt_time", {0.5f * kScreen.x - 0.02f, 0, -kLift}, TextAnchor::kMiddleRight);
  AddNorthNeedle(down);

  Object& icon = Part(screen, "service_icon", {0, 0, -0.5f * kLift});  // under the bars
  Draw(icon, Quad({kIconSize, kIconSize}, "navi_service_icon"), ServiceIconMaterial(world));
  icon.SetActive(false);

  AddArrow(screen);
  auto& navi = navigator.AddComponent<KorNavigator>();
  navi.km = kWindow;
  navi.debugLevel = "way1";
}

}  // namespace talvyn::content
