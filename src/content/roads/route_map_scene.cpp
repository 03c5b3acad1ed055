#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/highway_scene.h"
#include "content/roads/road_row.h"
#include "content/roads/route.h"
#include "content/roads/route_map_layout.h"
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
constexpr Color kLand{0.86f, 0.89f, 0.8f, 1};
constexpr Color kRoadColour{0.85f, 0.42f, 0.12f, 1};
constexpr Color kRoadCasing{0.35f, 0.3f, 0.27f, 1};
constexpr Color kSpurColour{0.62f, 0.6f, 0.58f, 1};
constexpr Color kWoods{0.74f, 0.82f, 0.66f, 1};
constexpr Color kWater{0.62f, 0.76f, 0.86f, 1};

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

constexpr const char* kRoundTexture = "Textures/RouteMapDot";
constexpr int kRoundSize = 64;  // px

// The round picture, whose corners a tap passes through to the button beside it.
std::shared_ptr<platform::Sprite> RoundSprite() {
  return std::make_shared<platform::Sprite>(
      platform::Sprite{.texture = kRoundTexture,
                       .textureSize = glm::vec2(kRoundSize),
                       .rect = {0, 0, float(kRoundSize), float(kRoundSize)},
                       .alphaAt = [](glm::vec2 uv) { return glm::distance(uv, glm::vec2(0.5f)) <= 0.5f ? 1.f : 0.f; }});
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

constexpr float kHereTagGap = 6;  // canvas units between the tag and its point's button

constexpr glm::vec2 kRoadName{150, 24};  // canvas units
constexpr float kLabelGap = 6;           // canvas units between a label and a button or another label
constexpr float kLabelStep = 4;          // canvas units a label moves on while something is in its way
constexpr int kNameSteps = 40;           // how far a highway's name may move off its road, in steps
constexpr int kTagSteps = 60;            // and the "You are here" tag off its button

// Where the map's labels stand, so that each new one can be kept clear of the buttons and the labels before it.
class MapLabels {
 public:
  explicit MapLabels(const std::map<std::string, glm::vec2>& buttons) {
    for (const auto& [point, at] : buttons) boxes_.push_back({at, kPointButton});
  }

  // Moves a box of `size` at `centre` the least way along one of `directions` that leaves it clear, within
  // `steps` steps (where none does, it stays); `keep` lets later labels keep clear of it too.
  glm::vec2 Clear(glm::vec2 centre, glm::vec2 size, std::initializer_list<glm::vec2> directions, int steps, bool keep) {
    glm::vec2 place = centre;
    for (int step = 0; step <= steps; ++step) {
      const auto clear = std::find_if(directions.begin(), directions.end(), [&](glm::vec2 direction) {
        return !Overlaps(centre + float(step) * kLabelStep * direction, size);
      });
      if (clear != directions.end()) {
        place = centre + float(step) * kLabelStep * *clear;
        break;
      }
    }
    if (keep) boxes_.push_back({place, size});
    return place;
  }

 private:
  struct Box {
    glm::vec2 centre, size;
  };

  bool Overlaps(glm::vec2 centre, glm::vec2 size) const {
    for (const Box& box : boxes_) {
      const glm::vec2 reach = 0.5f * (size + box.size) + kLabelGap;
      const glm::vec2 off = glm::abs(centre - box.centre);
      if (off.x < reach.x && off.y < reach.y) return true;
    }
    return false;
  }

  std::vector<Box> boxes_;
};

// A highway's name beside the middle of its road, clear of the points' buttons and of the other names. Along
// the top of the ring it stands outside, centred. Elsewhere it stands inside: at the sides the screen's edge
// leaves no room outside for a long name, and below the ring the buttons of the screen's corners take it.
void PlaceRoadName(platform::World& world, platform::Object& canvas, const MapRoad& road, MapLabels& labels) {
  const glm::vec2 middle = road.line[road.line.size() / 2];
  const glm::vec2 outwards = middle - kRingCentre;  // the canvas's y runs up the screen
  const bool at_side = std::abs(outwards.x) * kRingCentre.y > std::abs(outwards.y) * kRingCentre.x;
  const glm::vec2 away = at_side ? glm::vec2(outwards.x < 0 ? 1 : -1, 0) : glm::vec2(0, 1);
  const glm::vec2 beside = middle + away * (0.5f * (kPointButton.x + glm::dot(glm::abs(away), kRoadName)) + kLabelGap);
  const glm::vec2 across = glm::normalize(at_side || outwards.y < 0 ? -outwards : outwards);  // off the ring
  const glm::vec2 centre = labels.Clear(beside, kRoadName, {away, across}, kNameSteps, true);
  const platform::TextAnchor anchor = !at_side     ? platform::TextAnchor::kMiddleCenter
                                      : away.x > 0 ? platform::TextAnchor::kMiddleLeft
                                                   : platform::TextAnchor::kMiddleRight;
  platform::Text& name = PlaceLabel(world, ("Name_" + road.row->name).c_str(), canvas, centre - 0.5f * kRoadName,
                                    kRoadName, 16, anchor, {0.2f, 0.2f, 0.22f, 1});
  name.SetText(road.row->caption_en);
  auto& words = name.object().AddComponent<LangLabel>();
  words.EN = road.row->caption_en;
  words.RU = road.row->caption_ru;
}

// The tag goes on the ring's inner side, next to the button; where a highway's name stands there, it moves the
// least way, inwards or up or down, that keeps it clear of the name.
void PlaceHereTag(platform::World& world, platform::Object& rim, const std::string& point, glm::vec2 at,
                  MapLabels& labels) {
  const glm::vec2 inwards = glm::normalize(kRingCentre - at + glm::vec2(0.01f));
  const glm::vec2 clear = 0.5f * (kPointButton + kHereTag) + kHereTagGap;
  const float away =
      std::min(clear.x / std::max(std::abs(inwards.x), 1e-3f), clear.y / std::max(std::abs(inwards.y), 1e-3f));
  const glm::vec2 centre = labels.Clear(at + away * inwards, kHereTag, {inwards, {0, 1}, {0, -1}}, kTagSteps, false);
  const glm::vec2 corner = centre - at + 0.5f * (kPointButton - kHereTag);  // from the button's corner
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
void PlacePointButton(platform::World& world, platform::Object& parent, const MapSegment& segment, glm::vec2 at,
                      MapLabels& labels) {
  platform::Image& rim =
      PlacePanel(world, segment.to.c_str(), parent, at - 0.5f * kPointButton, kPointButton, kRoadCasing);
  rim.sprite = RoundSprite();
  rim.alphaHitTestMinimumThreshold = 0.5f;
  platform::Image& dot =
      PlacePanel(world, "Here", rim.object(), glm::vec2(6), kPointButton - glm::vec2(12), platform::kWhite);
  dot.sprite = RoundSprite();
  dot.raycastTarget = false;
  const std::string label = Label(segment.to);
  platform::Text& number = PlaceLabel(world, "Label", rim.object(), {0, 0}, kPointButton, 17,
                                      platform::TextAnchor::kMiddleCenter, {0.15f, 0.15f, 0.17f, 1});
  number.SetText(label);
  number.raycastTarget = false;
  PlaceHereTag(world, rim.object(), segment.to, at, labels);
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
  const std::vector<MapRoad> roads = LayOutRoads(rows);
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

  std::map<std::string, glm::vec2> places = PointPlaces(roads, order);
  MapLabels labels(places);
  for (const MapRoad& road : roads) PlaceRoadName(world, canvas, road, labels);
  platform::Object& buttons = PlaceRect(world, "Segments", canvas, {0, 0}, kReferenceScreen).object();
  for (const MapSegment& segment : MapSegments(rows))
    PlacePointButton(world, buttons, segment, places[segment.to], labels);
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
