#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/course.h"
#include "content/roads/highway_scene.h"
#include "content/roads/road_row.h"
#include "content/roads/route.h"
#include "content/roads/seeded.h"
#include "content/scenes/scene_core.h"
#include "content/scenes/ui_build.h"
#include "core/helpers/player_point.h"
#include "core/ui/fader_ui.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/map_scene.h"
#include "core/ui/ui_out.h"
#include "core/ui/ui_pages.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "world/level/route_map.h"

namespace talvyn::content {

namespace {

using platform::Color;

constexpr const char* kMapTexture = "Textures/RouteMap";
constexpr glm::ivec2 kPicture{1280, 720};  // px, one to a canvas unit
constexpr glm::vec2 kRingCentre{640, 336};
constexpr glm::vec2 kRingRadii{510, 228};
constexpr glm::vec2 kPointButton{52, 52};  // canvas units: a thumb's target
constexpr Color kLand{0.86f, 0.89f, 0.8f, 1};
constexpr Color kRoadColour{0.85f, 0.42f, 0.12f, 1};
constexpr Color kRoadCasing{0.35f, 0.3f, 0.27f, 1};
constexpr Color kSpurColour{0.62f, 0.6f, 0.58f, 1};
constexpr Color kWoods{0.74f, 0.82f, 0.66f, 1};
constexpr Color kWater{0.62f, 0.76f, 0.86f, 1};

// A highway drawn on the map: its own course turned and scaled so its start and end meet the map's two points.
struct MapRoad {
  const RoadRow* row = nullptr;
  std::vector<glm::vec2> line;  // px
};

glm::vec2 RingPoint(float angle) { return kRingCentre + kRingRadii * glm::vec2(std::cos(angle), std::sin(angle)); }

std::vector<glm::vec2> Fitted(const RoadRow& row, glm::vec2 from, glm::vec2 to) {
  const Course course = Course::Generate(row.seed, row.length, row.bends, [](float, float) { return 0.f; });
  const glm::vec2 a{course.points().front().x, course.points().front().z},
      b{course.points().back().x, course.points().back().z};
  // The similarity that takes a to `from` and b to `to`, as a complex product.
  const glm::vec2 chord = b - a, target = to - from;
  const float scale = glm::length(target) / glm::length(chord);
  const float turn = std::atan2(target.y, target.x) - std::atan2(chord.y, chord.x);
  const float c = std::cos(turn) * scale, s = std::sin(turn) * scale;
  std::vector<glm::vec2> line;
  for (std::size_t k = 0; k < course.points().size(); k += 8) {
    const glm::vec2 p = glm::vec2(course.points()[k].x, course.points()[k].z) - a;
    line.push_back(from + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
  }
  line.push_back(to);
  return line;
}

// The ring's highways in the order of driving, each from its place on the ring to the next one's; highways off
// the ring branch inwards from where the ring's previous highway ends.
std::vector<MapRoad> LayOut(const std::vector<RoadRow>& rows) {
  std::vector<const RoadRow*> ring;
  const std::vector<std::string> order = RouteOrder(rows);
  for (const std::string& point : order) {
    for (const RoadRow& row : rows) {
      if (!row.points.empty() && row.points.front() == point) ring.push_back(&row);
    }
  }
  std::vector<MapRoad> roads;
  const float step = 6.2832f / std::max<std::size_t>(ring.size(), 1);
  // The ring runs clockwise on the screen from the top left.
  auto angle = [&](std::size_t k) { return 2.4f - step * static_cast<float>(k); };
  for (std::size_t k = 0; k < ring.size(); ++k)
    roads.push_back({ring[k], Fitted(*ring[k], RingPoint(angle(k)), RingPoint(angle(k + 1)))});
  for (const RoadRow& row : rows) {
    if (std::find(ring.begin(), ring.end(), &row) != ring.end()) continue;
    auto before = std::find_if(roads.begin(), roads.end(),
                               [&](const MapRoad& r) { return r.row->points.back() == row.exit_start; });
    const glm::vec2 from = before != roads.end() ? before->line.back() : kRingCentre;
    roads.push_back({&row, Fitted(row, from, glm::mix(from, kRingCentre, 0.32f))});
  }
  return roads;
}

bool OnRing(const MapRoad& road, const std::vector<std::string>& order) {
  return !road.row->points.empty() && std::find(order.begin(), order.end(), road.row->points.front()) != order.end();
}

// Woods and lakes scattered over the land, so the map reads as country and not as a diagram.
void DrawCountry(kit::Picture& picture) {
  Seeded random(77);
  for (int k = 0; k < 70; ++k) {
    const glm::vec2 at{random.Range(0.f, float(kPicture.x)), random.Range(0.f, float(kPicture.y))};
    const float r = random.Range(18.f, 60.f);
    for (int b = 0; b < 4; ++b) {
      const glm::vec2 lobe = b == 0 ? at : at + glm::vec2(random.Range(-r, r), random.Range(-0.6f * r, 0.6f * r));
      kit::Draw(picture, kit::Circle(lobe, b == 0 ? r : r * random.Range(0.5f, 0.8f)), kit::Solid(kWoods));
    }
  }
  for (int k = 0; k < 9; ++k) {
    const glm::vec2 at{random.Range(80.f, kPicture.x - 80.f), random.Range(60.f, kPicture.y - 60.f)};
    const float r = random.Range(10.f, 26.f);
    kit::Draw(picture, kit::Circle(at, r), kit::Solid(kWater));
    kit::Draw(picture, kit::Circle(at + glm::vec2(r * 0.8f, r * 0.3f), r * 0.7f), kit::Solid(kWater));
  }
}

kit::Picture DrawMap(const std::vector<MapRoad>& roads, const std::vector<std::string>& order) {
  kit::Picture picture(kPicture.x, kPicture.y);
  kit::Fill(picture, kit::Solid(kLand));
  DrawCountry(picture);
  for (int pass = 0; pass < 2; ++pass) {
    for (const MapRoad& road : roads) {
      const bool ring = OnRing(road, order);
      const Color colour = pass == 0 ? kRoadCasing : (ring ? kRoadColour : kSpurColour);
      const float width = (pass == 0 ? 9.f : 5.f) * (ring ? 1.f : 0.7f);
      for (std::size_t k = 0; k + 1 < road.line.size(); ++k)
        kit::Draw(picture, kit::Line(road.line[k], road.line[k + 1], width), kit::Solid(colour));
    }
  }
  return picture;
}

// Where a route point lies on the map: its place along its highway's drawn line.
glm::vec2 PointOnMap(const MapRoad& road, std::size_t index) {
  const std::vector<float> at = StartPointDistances(road.row->points.size(), road.row->length);
  const float fraction = std::clamp(at[index] / road.row->length, 0.f, 1.f);
  const float place = fraction * static_cast<float>(road.line.size() - 1);
  const std::size_t k = std::min(static_cast<std::size_t>(place), road.line.size() - 2);
  return glm::mix(road.line[k], road.line[k + 1], place - static_cast<float>(k));
}

constexpr const char* kRoundTexture = "Textures/RouteMapDot";
constexpr int kRoundSize = 64;  // px

std::shared_ptr<platform::Sprite> RoundSprite() {
  return std::make_shared<platform::Sprite>(platform::Sprite{.texture = kRoundTexture,
                                                             .textureSize = glm::vec2(kRoundSize),
                                                             .rect = {0, 0, float(kRoundSize), float(kRoundSize)}});
}

kit::Picture RoundPicture() {
  kit::Picture picture(kRoundSize, kRoundSize);
  kit::Draw(picture, kit::Circle(glm::vec2(0.5f * kRoundSize), 0.5f * kRoundSize - 1), kit::Solid(platform::kWhite));
  return picture;
}

// Over the point where the next drive starts, a tag that says so: the segments on both sides of it turn red,
// and the tag tells which of their two points the player stands at.
class YouAreHere : public platform::Component {
 public:
  std::string point;
  platform::Handle<platform::Object> tag;

  void Start() override {
    if (tag) tag->SetActive(StoredRoutePoint(world().settings()) == point);
  }
};

constexpr glm::vec2 kHereTag{150, 30};  // canvas units

constexpr float kHereTagGap = 4;  // canvas units between the tag and its point's button

// The tag goes on the ring's inner side, away from the highways' names, which stand outside it, just clear of
// the button.
void PlaceHereTag(platform::World& world, platform::Object& rim, const std::string& point, glm::vec2 at) {
  const glm::vec2 inwards = glm::normalize(kRingCentre - at + glm::vec2(0.01f));
  const glm::vec2 clear = 0.5f * (kPointButton + kHereTag) + kHereTagGap;
  const float away =
      std::min(clear.x / std::max(std::abs(inwards.x), 1e-3f), clear.y / std::max(std::abs(inwards.y), 1e-3f));
  const glm::vec2 corner = 0.5f * kPointButton + away * inwards - 0.5f * kHereTag;
  platform::Image& tag = PlacePanel(world, "YouAreHere", rim, corner, kHereTag, {0.16f, 0.17f, 0.2f, 0.9f});
  tag.raycastTarget = false;
  platform::Text& words = PlaceLabel(world, "Label", tag.object(), {0, 0}, kHereTag, 17,
                                     platform::TextAnchor::kMiddleCenter, platform::kWhite);
  words.raycastTarget = false;
  words.SetText("You are here");
  auto& both = words.object().AddComponent<LangLabel>();
  both.EN = "You are here";
  both.RU = "Вы здесь";
  tag.object().SetActive(false);
  auto& here = rim.AddComponent<YouAreHere>();
  here.point = point;
  here.tag = tag.object();
}

std::string Label(const std::string& point) { return point.size() > 1 && point[0] == 'P' ? point.substr(1) : point; }

// A round button on the route point: a rim, the dot (its first child, which turns red where the player is) and
// the point's number.
void PlacePointButton(platform::World& world, platform::Object& parent, const MapSegment& segment, glm::vec2 at) {
  platform::Image& rim =
      PlacePanel(world, segment.to.c_str(), parent, at - 0.5f * kPointButton, kPointButton, kRoadCasing);
  rim.sprite = RoundSprite();
  platform::Image& dot =
      PlacePanel(world, "Here", rim.object(), glm::vec2(6), kPointButton - glm::vec2(12), platform::kWhite);
  dot.sprite = RoundSprite();
  dot.raycastTarget = false;
  const std::string label = Label(segment.to);
  platform::Text& number = PlaceLabel(world, "Label", rim.object(), {0, 0}, kPointButton, 17,
                                      platform::TextAnchor::kMiddleCenter, {0.15f, 0.15f, 0.17f, 1});
  number.SetText(label);
  number.raycastTarget = false;
  PlaceHereTag(world, rim.object(), segment.to, at);
  auto& jump = rim.object().AddComponent<JumpSprite>();
  jump.PlayerPoint1 = segment.from;
  jump.PlayerPoint2 = segment.to;
  auto& button = rim.object().AddComponent<platform::Button>();
  button.onClick.AddListener([target = platform::Handle<JumpSprite>(jump)] {
    if (target) target->OnClick();
  });
}

// As the map opens, the interface around it slides out by `offset` and back, and the route points come on at
// the turn.
constexpr glm::vec2 kSlideUp{0, 160}, kSlideDown{0, -90};  // canvas units, past the screen's edge

void SlidesOut(platform::Object& element, glm::vec2 offset) { element.AddComponent<UIOut>().kd = offset; }

// Back to the garage, in the top-right corner of any screen shape.
platform::Object& PlaceGarageButton(platform::World& world, platform::Object& canvas) {
  platform::Button& back = PlaceButton(world, "btnGarage", canvas, glm::vec2(0), kButtonSize, "Garage", "Гараж");
  platform::RectTransform& rect = platform::RectTransform::Of(back.object());
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetAnchoredPosition({-kScreenMargin, -kScreenMargin});
  platform::World* scene = &world;
  back.onClick.AddListener([scene] {
    if (auto* fader = scene->Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut("garage");
  });
  return back.object();
}

// On from where the last highway ended, in the bottom-left corner.
platform::Object& PlaceContinueButton(platform::World& world, platform::Object& canvas) {
  platform::Button& go_on =
      PlaceButton(world, "btnContinue", canvas, glm::vec2(kScreenMargin), kButtonSize, "Continue", "Продолжить");
  auto& continues = go_on.object().AddComponent<ContinueBtn>();
  go_on.onClick.AddListener([target = platform::Handle<ContinueBtn>(continues)] {
    if (target) target->OnClick();
  });
  return go_on.object();
}

}  // namespace

void BuildRouteMapScene(platform::World& world) {
  platform::Object& canvas = BuildSceneCore(world);
  platform::Object& eye = world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<platform::Camera>();
  camera.clearFlags = platform::CameraClear::kSolidColor;
  camera.backgroundColor = kLand;

  const std::vector<RoadRow>& rows = RoadRows();
  const std::vector<MapRoad> roads = LayOut(rows);
  const std::vector<std::string> order = RouteOrder(rows);
  world.resources().AddAsset<platform::Texture>(kMapTexture,
                                                [roads, order] { return kit::ToTexture(DrawMap(roads, order)); });
  world.resources().AddAsset<platform::Texture>(kRoundTexture, [] { return kit::ToTexture(RoundPicture()); });
  platform::Image& picture = PlacePanel(world, "RouteMap", canvas, {0, 0}, kReferenceScreen, platform::kWhite);
  picture.sprite =
      std::make_shared<platform::Sprite>(platform::Sprite{.texture = kMapTexture,
                                                          .textureSize = glm::vec2(kPicture),
                                                          .rect = {0, 0, float(kPicture.x), float(kPicture.y)}});
  picture.raycastTarget = false;

  std::map<std::string, glm::vec2> places;
  for (const MapRoad& road : roads) {
    for (std::size_t k = 0; k < road.row->points.size(); ++k) places[road.row->points[k]] = PointOnMap(road, k);
    // The highway's name beside its middle.
    const glm::vec2 middle = road.line[road.line.size() / 2];
    const glm::vec2 outwards = glm::normalize(middle - kRingCentre + glm::vec2(0.01f));
    platform::Text& name =
        PlaceLabel(world, ("Name_" + road.row->name).c_str(), canvas, middle + 44.f * outwards - glm::vec2(75, 12),
                   {150, 24}, 16, platform::TextAnchor::kMiddleCenter, {0.2f, 0.2f, 0.22f, 1});
    name.SetText(road.row->caption_en);
    auto& name_words = name.object().AddComponent<LangLabel>();
    name_words.EN = road.row->caption_en;
    name_words.RU = road.row->caption_ru;
  }
  platform::Object& buttons = PlaceRect(world, "Segments", canvas, {0, 0}, kReferenceScreen).object();
  for (const MapSegment& segment : MapSegments(rows)) PlacePointButton(world, buttons, segment, places[segment.to]);
  buttons.AddComponent<UIPageAlignToScreen>();
  canvas.AddComponent<UIPageHidden>().pages = {&buttons};
  buttons.SetActive(false);
  world.CreateObject("MapScene").AddComponent<MapScene>();
  PlaceTitle(world, canvas, "Route map", "Карта маршрутов");
  if (platform::Transform* title = canvas.transform().Find("TitleBar")) SlidesOut(title->object(), kSlideUp);
  SlidesOut(PlaceGarageButton(world, canvas), kSlideUp);
  platform::Text& hint = PlaceLabel(world, "Hint", canvas, {kReferenceScreen.x - kScreenMargin - 520, kScreenMargin},
                                    {520, 30}, 20, platform::TextAnchor::kMiddleRight, {0.25f, 0.25f, 0.27f, 1});
  hint.SetText("Tap a point to drive on from there");
  auto& words = hint.object().AddComponent<LangLabel>();
  words.EN = "Tap a point to drive on from there";
  words.RU = "Нажмите на точку, чтобы ехать оттуда";
  SlidesOut(hint.object(), kSlideDown);
  SlidesOut(PlaceContinueButton(world, canvas), kSlideDown);
  // Turns dark while the chosen highway loads.
  platform::Text& loading =
      PlaceLabel(world, "lbLoading", canvas, {kScreenMargin, kScreenMargin + kButtonSize.y + kGap}, {400, 32}, 22,
                 platform::TextAnchor::kMiddleLeft, {0, 0, 0, 0});
  loading.SetText("Loading...");
  auto& loading_words = loading.object().AddComponent<LangLabel>();
  loading_words.EN = "Loading...";
  loading_words.RU = "Загрузка...";
}

}  // namespace talvyn::content
