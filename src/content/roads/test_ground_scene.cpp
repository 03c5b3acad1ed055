#include <glm/gtc/matrix_transform.hpp>

#include "content/game/surface_materials.h"
#include "content/hud/hud_canvas.h"
#include "content/kit/mesh/primitives.h"
#include "content/roads/bathing_lake.h"
#include "content/roads/highway.h"
#include "content/roads/highway_scene.h"
#include "content/roads/navigator_map.h"
#include "content/roads/painted_part.h"
#include "content/roads/road_assets.h"
#include "content/roads/road_layers.h"
#include "content/roads/road_world.h"
#include "content/roads/route.h"
#include "content/roads/scene_parts.h"
#include "content/roads/test_ground.h"
#include "content/scenes/scene_core.h"
#include "content/scenes/ui_build.h"
#include "core/ui/lang_widgets.h"
#include "platform/math/rotation.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "world/level/factory_mode_widgets.h"
#include "world/level/game_control.h"
#include "world/level/measure.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr float kSlabAboveLand = 0.25f;  // m: the paved square stands clear of the land under it

void AddMeasuredStrip(World& world, const Highway& h) {
  // The start line and the boards at the measured distances, across the strip.
  kit::MeshData marks, boards;
  auto box = [](kit::MeshData& into, glm::vec3 at, glm::vec3 size, platform::Color colour) {
    AddPainted(into, kit::Box(size), glm::translate(glm::mat4(1), at), colour);
  };
  const float across = 2 * h.half_width;
  for (const float z : kMeasuredDistances) {
    box(marks, {0, 0.06f, z}, {across - 0.4f, 0.02f, z == 0 ? 0.6f : 0.3f}, {0.95f, 0.95f, 0.92f, 1});
    for (const float side : {-1.f, 1.f}) {
      const float x = side * (h.half_width + 3);
      box(boards, {x, 1.5f, z}, {0.15f, 3, 0.15f}, {0.55f, 0.56f, 0.58f, 1});
      box(boards, {x, 3.3f, z}, {1.6f, 1, 0.12f},
          z == 0 ? platform::Color{0.1f, 0.45f, 0.25f, 1} : platform::Color{0.9f, 0.55f, 0.1f, 1});
    }
  }
  PlaceMesh(world, "StripMarks", marks, {RoadMaterial(world, kPaintMaterial)});
  PlaceMesh(world, "DistanceBoards", boards, {RoadMaterial(world, kPropsMaterial)});
}

// A wide paved square beside the strip's start, with cones set out for slaloms, for driving about.
void AddPlayground(World& world, const Highway& h) {
  const TestGroundArea area = PlaygroundArea(h);
  kit::MeshData slab = kit::Box({2 * area.half.x, 0.6f, 2 * area.half.y});
  kit::MeshData pad =
      kit::Transformed(slab, glm::translate(glm::mat4(1), {area.centre.x, area.level - 0.3f, area.centre.y}));
  Object& square = PlaceMesh(world, "Playground", pad, {RoadMaterial(world, kAsphaltMaterial)});
  square.SetLayer(kTerrainLayer);
  AddMeshCollider(square, pad, kAsphalt);
  kit::MeshData cones;
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 10; ++k) {
      const glm::vec3 at{area.centre.x - 60 + 60 * row, area.level, area.centre.y - 100 + 22 * k};
      AddPainted(cones, kit::Cone(0.18f, 0.7f, 10), glm::translate(glm::mat4(1), at),
                 (k % 2) ? platform::Color{0.95f, 0.45f, 0.08f, 1} : platform::Color{0.95f, 0.95f, 0.92f, 1});
    }
  }
  PlaceMesh(world, "Cones", cones, {RoadMaterial(world, kPropsMaterial)});
}

// The results board of the measurement, on a dark card below the HUD's top row: the player's best time, the
// notice that waits for the car, and the results, which stay hidden until a run starts.
void AddResults(World& world, Object& canvas) {
  constexpr float kLine = 30;      // canvas units a line
  constexpr float kHudRow = 124;   // canvas units that the HUD's top buttons take from the screen's top
  constexpr int kResultLines = 8;  // the best time and seven results
  constexpr platform::Color kCard{0.04f, 0.06f, 0.09f, 0.55f};
  const glm::vec2 card_size{440, kResultLines * kLine + 2 * kGap};
  Object& board = PlacePanel(world, "ResultsNotInFactoryMode", canvas,
                             {kScreenMargin, kReferenceScreen.y - kHudRow - card_size.y}, card_size, kCard)
                      .object();
  // A mission on the strip shows its own clock there; the name keeps the message window from showing it again.
  board.AddComponent<HideInFactoryMode>();
  auto line = [&](const char* name, int index) -> platform::Text& {
    const float y = card_size.y - kGap - kLine * static_cast<float>(index + 1);
    return PlaceLabel(world, name, board, {kGap, y}, {card_size.x - 2 * kGap, kLine}, 22,
                      platform::TextAnchor::kMiddleLeft);
  };
  line("lbResult100kmh", 0).object().AddComponent<lbResult100kmh>();

  auto& measure = world.CreateObject("measure").AddComponent<Measure>();
  platform::Text** labels[] = {&measure.la100kmh, &measure.la150kmh, &measure.la200kmh,  &measure.la100200kmh,
                               &measure.la400m,   &measure.la1000m,  &measure.laMaxSpeed};
  const char* names[] = {"la100kmh", "la150kmh", "la200kmh", "la100200kmh", "la400m", "la1000m", "laMaxSpeed"};
  for (std::size_t k = 0; k < std::size(names); ++k) {
    platform::Text& label = line(names[k], static_cast<int>(k) + 1);
    label.object().SetActive(false);
    *labels[k] = &label;
  }
  // The notice takes the two lines below the best time, which the results fill only once the car is off: the
  // Russian words need both.
  platform::Text& wait = line("laWait", 2);
  platform::RectTransform::Of(wait.object()).SetSizeDelta({card_size.x - 2 * kGap, 2 * kLine});
  wait.settings.alignment = platform::TextAnchor::kUpperLeft;
  wait.SetText("Drive off along the strip to start the clock");
  auto& words = wait.object().AddComponent<LangLabel>();
  words.EN = "Drive off along the strip to start the clock";
  words.RU = "Тронитесь по полосе, чтобы пошёл отсчёт";
  measure.laWait = &wait;
}

}  // namespace

void BuildTestGroundScene(World& world) {
  Object& canvas = BuildSceneCore(world);
  NameLayers(world);
  Highway h(TestGroundRow(), kTestGroundOrigin);
  const TestGroundArea area = PlaygroundArea(h);
  h.ground.AddPad({area.centre, {1, 0}, area.half, area.level - kSlabAboveLand});
  const Lake lake = PlaceBathingLake(h);
  BuildRoadWorld(world, h, /*with_route=*/false);
  AddBathingLakeShore(world, h, lake);
  AddMeasuredStrip(world, h);
  AddPlayground(world, h);
  AddResults(world, canvas);
  Object& start = world.CreateObject(kDefaultStart);
  start.transform().SetPositionAndRotation(kTestGroundStart, platform::LookRotation({0, 0, 1}));
  auto& level = world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
  level.caption_en = "Test ground";
  level.caption_ru = "Полигон";
  AddOutdoors(world, kTestGroundStart + glm::vec3(0, 1.25f, 0), kTestGroundStart + glm::vec3(0, 0.7f, 30), 1400);
  PlaceHud(world, canvas);
  AddNavigatorReferences(world, h.row, kTestGroundOrigin);
}

}  // namespace talvyn::content
