/*
 * Applies the stored graphics settings and adapts the scene's detail to the frame rate. InitIfNeed
 * reads the store once on waking; after that Update measures the rate, lets AdaptiveStep ask for a
 * new level and refreshes the cull distances. SetDetailLevel spreads a level over shadows, cut
 * distance, fog and traffic, and leaves level_01 for SetCullDistances. UpdateSettings applies
 * changed settings when called, as the console's "update" command does.
 */
#include "core/graphics/talvyn_settings.h"

#include <algorithm>

#include "core/graphics/detail_level.h"
#include "core/graphics/quality_level.h"
#include "core/graphics/scene_hooks.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_system.h"

namespace talvyn {

namespace {

constexpr float kNearClip = 0.15f;         // m
constexpr float kFarClipFromWake = 100;    // m; a stored far clip up to this waits for UpdateSettings
constexpr float kStepInterval = 1;         // s of level time between adaptive steps
constexpr float kGrassAndTreesBase = 200;  // m, culled here at level 0
constexpr float kUnderPlantBase = 100;     // m
constexpr float kCounterWidth = 400;       // px
constexpr float kCounterHeight = 300;      // px
// The default for keys never stored, which keeps a stored 0 apart as a real choice.
constexpr int kUnset = -1;

// The handle holds a component, and the cast crosses over to its traffic interface; a null pointer
// simply gives null.
RoadTraffic* TrafficOf(const platform::Handle<platform::Component>& road) {
  return dynamic_cast<RoadTraffic*>(road.get());
}

}  // namespace

void TalvynSettings::Awake() { InitIfNeed(); }

void TalvynSettings::InitIfNeed() {
  // Makes repeated calls harmless: a second one would overwrite the adapted level with the stored
  // one.
  if (inited) return;
  FindRoads();
  ReadStoredSettings();
  SetUpCamera(world().settings().GetInt("farclip", kUnset));
  SetLightShadows(defaultShadows);
  // A first run starts above the highest level, which the frame-rate meter's first step brings into range; a
  // damaged store may hold anything, and is read within the lowest level and that start.
  constexpr int kFirstRunDetail = 200;
  detailLevel = std::clamp(world().settings().GetInt("detailLevel", kFirstRunDetail), kLowestDetail, kFirstRunDetail);
  inited = true;
}

// Only the highway scenes carry traffic that the level steers.
void TalvynSettings::FindRoads() {
  platform::World& game = world();
  if (game.sceneName().find("way") == std::string::npos) return;
  for (auto [name, road, steered] :
       {std::tuple{"Road1", &road1, &control_road1}, std::tuple{"Road2", &road2, &control_road2}}) {
    platform::Object* found = game.Find(name);
    RoadTraffic* traffic = found ? found->GetComponent<RoadTraffic>() : nullptr;
    *road = dynamic_cast<platform::Component*>(traffic);
    *steered = *road != nullptr;
  }
}

void TalvynSettings::ReadStoredSettings() {
  const platform::SettingsStore& stored = world().settings();
  // SetCullDistances writes only the grass, trees and under-plant layers, so any other entry keeps
  // this 0.
  distances.fill(0);
  trees = static_cast<float>(stored.GetInt("trees", static_cast<int>(trees_default)));
  grass = static_cast<float>(stored.GetInt("grass", static_cast<int>(grass_default)));
  under_plant = static_cast<float>(stored.GetInt("under_plant", static_cast<int>(under_plant_default)));
  defaultShadows = stored.GetBool("shadows", false);
  autodetail = stored.GetBool("autodetail", true);
  mincutdistance = static_cast<float>(stored.GetInt("mincutdistance", 200));
  meter.Restart();
  fardistance = 800;
}

void TalvynSettings::SetUpCamera(int farclip) {
  mainCam = world().Find<platform::Camera>("Cam");
  platform::Object* sky_object = world().Find("Sky");
  sky = sky_object ? dynamic_cast<platform::Component*>(sky_object->GetComponent<SkyFog>()) : nullptr;
  if (!mainCam) return;
  mainCam->nearClipPlane = kNearClip;
  if (static_cast<float>(farclip) > kFarClipFromWake) mainCam->farClipPlane = static_cast<float>(farclip);
  // Holds the far clip distance now in force, in metres, not an angle.
  fov = mainCam->farClipPlane;
}

void TalvynSettings::SetLightShadows(bool on) {
  for (platform::Light* light : world().FindObjectsOfType<platform::Light>(true)) {
    light->shadows = on ? platform::LightShadows::kSoft : platform::LightShadows::kNone;
  }
}

void TalvynSettings::UpdateSettings() {
  platform::World& game = world();
  const platform::SettingsStore& stored = game.settings();
  const int quality = stored.GetInt("quality", kUnset);
  QualityLevel* engine = FindQualityLevel(game);
  // Switched only on a real difference, because `true` asks for the expensive rebuild at once.
  if (quality >= 0 && engine && engine->CurrentQualityLevel() != quality) engine->SetQualityLevel(quality, true);
  const int farclip = stored.GetInt("farclip", kUnset);
  if (farclip >= 0 && mainCam) mainCam->farClipPlane = static_cast<float>(farclip);
  showFPS = stored.GetInt("fps", 0) == 1;
  ApplyClouds();
  if (game.sceneName() != "garage") ApplyHands();
}

void TalvynSettings::ApplyClouds() {
  const int clouds = world().settings().GetInt("clouds", kUnset);
  platform::Object* object = world().Find("Clouds");
  // With no stored choice the clouds stay as the scene has them.
  if (clouds < 0 || !object) return;
  if (auto* renderer = object->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(clouds > 0);
}

void TalvynSettings::ApplyHands() {
  const int hands = world().settings().GetInt("hands", kUnset);
  PlayerCarHands* level = world().Find<PlayerCarHands>("GameControl");
  platform::Object* object = level ? level->PlayerHands() : nullptr;
  if (!object) return;
  if (hands == 0) object->SetActive(false);
  // An unset value shows the hands just as 1 does; any other number, such as 2, leaves the object
  // as it is.
  if (hands == 1 || hands == kUnset) object->SetActive(true);
}

void TalvynSettings::SaveDetailLevel() { world().settings().SetInt("detailLevel", detailLevel); }

void TalvynSettings::Update() {
  const platform::Time& time = world().time();
  // The order matters: the meter goes first so that the step can use a window closed in this
  // frame, and the cull distances come after the step so that they follow a new level_01 at once.
  meter.Tick(time.deltaTime, time.timeScale);
  if (autodetail) AdaptiveStep();
  SetCullDistances();
  if (showFPS) DrawCounter();
}

void TalvynSettings::AdaptiveStep() {
  const float now = static_cast<float>(world().time().timeSinceLevelLoad);
  if (now - lastUpdateDetailTime <= kStepInterval) return;
  // Uses the rate of the meter's last closed window, not a mean over the whole interval.
  if (const std::optional<int> asked = AskedDetailLevel(meter.fps, detailLevel)) SetDetailLevel(*asked);
  // Set even when no change was asked for, so the next check is also more than a second away.
  lastUpdateDetailTime = now;
}

// `level` comes in unclamped and may lie outside 1 to 100; the steps before the clamp work on that
// raw value.
void TalvynSettings::SetDetailLevel(int level) {
  if (defaultShadows) {
    shadows = level > kShadowsAboveLevel;
    SetLightShadows(shadows);
  }
  // With a minimum of 200 and a far distance of 800, level 50 gives 200 + 0.5 * 600 = 500 m.
  cutdistance = CutDistance(mincutdistance, fardistance, level);
  if (auto* fog = dynamic_cast<SkyFog*>(sky.get())) fog->SetHideFog(level <= kFogAboveLevel || !CAN_BE_FOG);
  // Must run before detailLevel is overwritten, as it needs the old level. At level 60 and 8 fps
  // the asked level is 30, a drop of 30, so traffic is halved; a drop of exactly 20 is not enough.
  if (detailLevel - level > kTrafficCutDrop) HalveTraffic();
  detailLevel = std::clamp(level, kLowestDetail, kHighestDetail);
  // Taken from the clamped level, so it runs from 0.01 to 1.
  level_01 = static_cast<float>(detailLevel) / 100.f;
}

void TalvynSettings::HalveTraffic() {
  for (const auto* road : {&road1, &road2}) {
    // Integer division rounds down, so a limit of 7 becomes 3.
    if (RoadTraffic* traffic = TrafficOf(*road)) traffic->SetVehicleLimit(traffic->VehicleLimit() / 2);
  }
}

void TalvynSettings::SetCullDistances() {
  // The base distance stays at any level and only the share on top shrinks: level 50 gives half of
  // grass_default plus 200 m.
  distances[kGrassLayer] = grass_default * level_01 + kGrassAndTreesBase;
  distances[kTreesLayer] = trees_default * level_01 + kGrassAndTreesBase;
  distances[kUnderPlantLayer] = under_plant_default * level_01 + kUnderPlantBase;
  if (mainCam) mainCam->layerCullDistances = distances;
}

platform::Color TalvynSettings::counterColor() const { return CounterColor(meter.fps); }

// Drawn for this frame only, over every canvas; its area is given from the top of the screen.
void TalvynSettings::DrawCounter() {
  platform::UiSystem& ui = platform::UiSystem::Of(world());
  // The label's rectangle is measured from the bottom, so y is flipped: on a screen 1080 high, a
  // LabelPosition.y of 10 gives a top of 1070 and a lower edge at 770.
  const float top = ui.screenSize().y - LabelPosition.y;
  ui.immediate().Label({LabelPosition.x, top - kCounterHeight, kCounterWidth, kCounterHeight}, meter.format, {},
                       counterColor());
}

}  // namespace talvyn
