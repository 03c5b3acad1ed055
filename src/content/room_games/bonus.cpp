// The room's bonus race: its places over the map, three gold stars that turn over the first three of them, the
// chime of a star moving on, and the room's collision rules.

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <memory>
#include <string>

#include "content/backgrounds/scenery.h"
#include "content/game/layers.h"
#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/sound/envelope.h"
#include "content/kit/sound/mixing.h"
#include "content/room_games/bonus_token.h"
#include "content/room_games/room_games.h"
#include "content/sounds/sound_clips.h"
#include "online/room/games/race.h"
#include "online/room/games/race_bonus.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

namespace {

using backgrounds::Finish;
using platform::Object;

constexpr int kPickups = 3;             // "bonus1" to "bonus3"
constexpr float kTriggerRadius = 2.4f;  // m: a car passing within about a car's width takes it
constexpr float kTriggerHeight = 1.2f;  // m, the trigger's centre over the place
constexpr float kStarOuter = 0.75f;     // m, tip radius
constexpr float kStarInner = 0.32f;     // m
constexpr float kStarDepth = 0.18f;     // m thick
constexpr const char* kStarMesh = "Race/Meshes/bonus_star";
constexpr const char* kChime = "Effects/Sounds/cone_complete";

kit::MeshData StarMesh() {
  kit::SweepShape star{.closed = true, .capped = true, .crease_degrees = 20};
  for (int i = 0; i < 10; ++i) {
    const float a = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5;
    const float r = i % 2 == 0 ? kStarOuter : kStarInner;
    star.points.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return kit::Extrude(star, {.points = {{0, 0, -kStarDepth / 2}, {0, 0, kStarDepth / 2}}});
}

// Two bright bell notes a fifth apart, the second over the first's ring.
kit::Sound Chime() {
  constexpr float kLow = 1318.5f, kHigh = 1975.5f;  // Hz, E6 and B6
  constexpr float kSecond = 0.09f;                  // s until the second note
  constexpr float kSeconds = 0.9f;
  const int frames = static_cast<int>(kSeconds * kit::kSampleRate);
  kit::Sound chime{kit::kSampleRate, 1, std::vector<float>(static_cast<std::size_t>(frames))};
  for (int n = 0; n < frames; ++n) {
    const float t = static_cast<float>(n) / kit::kSampleRate;
    const float b = std::max(0.0f, t - kSecond);
    const float low = std::sin(glm::two_pi<float>() * kLow * t) * kit::Decay(t, 0.18f);
    const float high = t < kSecond ? 0.0f
                                   : std::sin(glm::two_pi<float>() * kHigh * b) * kit::Decay(b, 0.3f) +
                                         0.3f * std::sin(glm::two_pi<float>() * 2 * kHigh * b) * kit::Decay(b, 0.1f);
    chime.samples[static_cast<std::size_t>(n)] = 0.6f * low + high;
  }
  kit::FadeEdges(chime, 0.0005f, 0.05f);
  kit::Normalise(chime);
  return chime;
}

void RegisterAssets(platform::Resources& resources) {
  if (!resources.HasAsset<platform::Mesh>(kStarMesh)) {
    resources.AddAsset<platform::Mesh>(kStarMesh, [] { return kit::ToMesh(StarMesh(), "bonus_star"); });
  }
  if (!resources.HasAsset<platform::AudioClip>(kChime)) {
    resources.AddAsset<platform::AudioClip>(
        kChime, [] { return std::const_pointer_cast<platform::AudioClip>(ToClip(kChime, Chime())); });
  }
}

// Gold that glows by itself, so that a star shows across the map by night as by day.
Finish StarFinish() {
  return {.colour = {1, 0.8f, 0.2f, 1}, .gloss = 0.9f, .shininess = 60, .glow = {0.9f, 0.62f, 0.1f, 1}};
}

void AddPickup(Object& place, int number) {
  platform::World& world = place.world();
  Object& pickup = world.CreateObject("bonus" + std::to_string(number), &place.transform());
  pickup.SetTag(RaceBonusPickup::kTag);
  pickup.SetLayer(kExitLayer);  // out of the wheels' rays
  auto& trigger = pickup.AddComponent<platform::SphereCollider>();
  trigger.SetRadius(kTriggerRadius);
  trigger.SetCenter({0, kTriggerHeight, 0});
  trigger.SetIsTrigger(true);
  pickup.AddComponent<RaceBonus>();
  Object& star = world.CreateObject("Star", &pickup.transform());
  auto& look = star.AddComponent<platform::MeshRenderer>();
  look.sharedMesh = world.resources().Load<platform::Mesh>(kStarMesh);
  look.SetSharedMaterial(backgrounds::MakeMaterial(world, StarFinish()));
  star.AddComponent<BonusTokenSpin>();
}

}  // namespace

void BonusTokenSpin::Update() {
  const float t = static_cast<float>(world().time().time);
  transform().SetLocalEulerAngles({0, std::fmod(t * degreesPerSecond, 360.0f), 0});
  transform().SetLocalPosition({0, height + bob * std::sin(glm::two_pi<float>() * t / bobPeriod), 0});
}

void AddBonusRace(Object& race, std::span<const glm::vec3> places) {
  auto& game = race.AddComponent<Race>();
  // Cars in a room meet one another: pushing and blocking are part of the room's games, and the room's own
  // rule keeps it so even where a scene of its own had parted them.
  game.collisions.push_back({.layer1 = kPlayerLayer, .layer2 = kPlayerLayer, .hasCollision = true});
  // A star needs a free place to jump to each time one is taken.
  if (places.size() <= kPickups) return;
  platform::World& world = race.world();
  RegisterAssets(world.resources());
  Object& root = world.CreateObject(Race::kPlaces, &race.transform());
  for (std::size_t i = 0; i < places.size(); ++i) {
    Object& place = world.CreateObject(Race::kPlacePrefix + std::to_string(i), &root.transform());
    place.transform().SetPosition(places[i]);
    if (i < kPickups) AddPickup(place, static_cast<int>(i) + 1);
  }
}

}  // namespace talvyn::content::room_games
