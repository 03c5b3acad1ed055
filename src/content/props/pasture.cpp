/*
 * Lays out a herd of cows in a free field beside the highway and synthesises their voices.
 * AddPasture asks FindField for a place, sets up one herd object with a wide trigger and a moo,
 * then scatters the cows, giving them a figure, a trigger, a last moo and an entry in the herd's
 * list. The random draws start from the row's seed, so the same row gives the same herd.
 */
#include "content/props/pasture.h"

#include <cmath>
#include <string>

#include "content/game/layers.h"
#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "content/props/cow_figure.h"
#include "content/roads/highway.h"
#include "content/sounds/sound_clips.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/props/critters.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kFieldAcross = 38;              // m from the centre line to the field's middle
constexpr float kFieldRadius = 16;              // m
constexpr float kHerdHearing = 100;             // m across the trigger round the field: it spans the road beside it
constexpr float kSearchStep = 0.07f;            // of the road's length, between the places tried for the field
constexpr glm::vec3 kCowBox{1.1f, 1.6f, 2.4f};  // m, what a car runs into
constexpr const char* kMooClip = "Effects/Sounds/cow_moo";
constexpr const char* kLastMooClip = "Effects/Sounds/cow_last_moo";

// The path alone is the key: `seconds` and `seed` count just for the call that first registers it,
// so a different sound needs a path of its own.
std::shared_ptr<const platform::AudioClip> MooClip(platform::World& world, const char* path, float seconds,
                                                   std::uint64_t seed) {
  auto& resources = world.resources();
  if (!resources.HasAsset<platform::AudioClip>(path)) {
    resources.AddAsset<platform::AudioClip>(path, [path, seconds, seed] {
      return std::const_pointer_cast<platform::AudioClip>(ToClip(path, Moo(seconds, seed)));
    });
  }
  return resources.Load<platform::AudioClip>(path);
}

platform::AudioSource& Voice(Object& object, std::shared_ptr<const platform::AudioClip> clip) {
  auto& voice = object.AddComponent<platform::AudioSource>();
  voice.clip = std::move(clip);
  voice.spatialBlend = 1;
  voice.minDistance = 8;
  voice.maxDistance = 160;
  return voice;
}

// The field's middle: beside the road away from the station, lakes and pads; none when every place is taken.
std::optional<glm::vec3> FindField(const Highway& h) {
  const float length = h.course.length();
  // Ten places are tried, at shares 0.3, 0.37 and so on to 0.93, and at each the side away from
  // the station comes first. The first that passes both checks wins.
  for (float share = 0.3f; share < 0.95f; share += kSearchStep) {
    for (float side : {-h.station_side, h.station_side}) {
      const glm::vec3 at = h.course.At(share * length).Beside(side * (h.half_width + kFieldAcross));
      // Keeps 4 m clear beyond the field's rim.
      if (h.ground.Occupied(at.x, at.z, kFieldRadius + 4)) continue;
      // The road may bend back towards the field further along. Its nearest point must stay at
      // least 38 - 16 = 22 m more than half_width from the middle, which is where the near rim
      // lies on a straight stretch.
      if (h.ground.NearRoad(at.x, at.z).distance < h.half_width + kFieldAcross - kFieldRadius) continue;
      return glm::vec3(at.x, h.ground.Height(at.x, at.z), at.z);
    }
  }
  return std::nullopt;
}

}  // namespace

kit::Sound Moo(float seconds, std::uint64_t seed) {
  const int frames = static_cast<int>(std::lround(seconds * kit::kSampleRate));
  kit::Sound moo{kit::kSampleRate, 1, std::vector<float>(static_cast<std::size_t>(frames))};
  kit::Oscillator voice(kit::Wave::kSaw, kit::kSampleRate, seed);
  kit::Oscillator breath(kit::Wave::kNoise, kit::kSampleRate, seed + 1);
  // The long throat: a low "oo" that opens towards "aa" as the moo swells.
  kit::BandPass throat(420.0f, 2.0f, kit::kSampleRate);
  kit::BandPass mouth(950.0f, 3.0f, kit::kSampleRate);
  kit::LowPass soft(1800.0f, kit::kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = static_cast<float>(n) / kit::kSampleRate;
    // Runs from 0 to 1 over the moo. The pitch starts at 105 Hz, peaks near 129 Hz at about u =
    // 0.36 and ends at 87 Hz; the min holds the sine at zero from u = 0.71 on, where it would
    // otherwise go negative and drag the pitch far lower.
    const float u = t / seconds;
    // Up a little, a long hold, then sagging away.
    const float hz = 105 + 30 * std::sin(platform::kPi * std::min(u * 1.4f, 1.0f)) - 18 * u;
    const float open = std::sin(platform::kPi * u);
    // Swells in over 0.12 s and dies away over the last 0.35 s: a moo of 1.6 s is at full level
    // from 0.12 s to 1.25 s.
    const float level = std::min(1.0f, t / 0.12f) * std::min(1.0f, (seconds - t) / 0.35f);
    // Drawn once per sample and fed to both filters; a second call to Next would move the
    // oscillator on and spoil the pitch.
    const float tone = voice.Next(hz);
    moo.samples[static_cast<std::size_t>(n)] =
        level * soft.Process(throat.Process(tone) + open * 0.7f * mouth.Process(tone) + 0.05f * breath.Next(0.0f));
  }
  kit::FadeEdges(moo, 0.01f, 0.05f);
  // Comes after the fade, so that the final level is set on the finished samples.
  kit::Normalise(moo, 0.7f);
  return moo;
}

void AddPasture(platform::World& world, const Highway& h) {
  if (h.row.cows <= 0) return;
  const std::optional<glm::vec3> field = FindField(h);
  if (!field) return;
  Object& herd_object = world.CreateObject("Pasture");
  herd_object.SetLayer(kExitLayer);  // only the player's car sets it off
  herd_object.transform().SetPosition(*field);
  auto& hearing = herd_object.AddComponent<platform::BoxCollider>();
  hearing.SetIsTrigger(true);
  // Reaches 50 m from the middle along x and z, 12 m more than the 38 m between the middle and the
  // road's edge.
  hearing.SetSize({kHerdHearing, 8, kHerdHearing});
  Voice(herd_object, MooClip(world, kMooClip, 1.6f, 3));
  auto& herd = herd_object.AddComponent<Cows>();
  // Angle, distance and facing are drawn in this order for each cow, so an extra draw in the loop
  // changes the cows after it.
  platform::Random random(h.row.seed + 41);
  for (int i = 0; i < h.row.cows; ++i) {
    // The square root spreads the cows evenly over the disc: a draw of 0.25 gives 8 m, and the
    // circle of that radius holds a quarter of the area. Without it they would crowd in the
    // middle.
    const float a = random.Range(0.0f, 2 * platform::kPi), r = kFieldRadius * std::sqrt(random.Value());
    const glm::vec2 at = glm::vec2(field->x, field->z) + r * glm::vec2(std::cos(a), std::sin(a));
    Object& cow_object = world.CreateObject("Cow" + std::to_string(i));
    cow_object.SetLayer(kExitLayer);
    cow_object.transform().SetPositionAndRotation({at.x, h.ground.Height(at.x, at.y), at.y},
                                                  platform::AngleAxis(random.Range(0.0f, 360.0f), {0, 1, 0}));
    BuildCowFigure(cow_object);
    auto& body = cow_object.AddComponent<platform::BoxCollider>();
    body.SetIsTrigger(true);
    // The origin is at the hooves, so the box is raised by half its height to span 0 to 1.6 m.
    body.SetCenter({0, 0.5f * kCowBox.y, 0});
    body.SetSize(kCowBox);
    Voice(cow_object, MooClip(world, kLastMooClip, 1.1f, 9)).pitch = 1.15f;
    auto& cow = cow_object.AddComponent<Cow>();
    cow.defaultAnimation = kCowGrazeClip;
    herd.cows.emplace_back(cow);
  }
}

}  // namespace talvyn::content
