// Crash and scrape sounds on collisions, and the hit from behind that traffic asks for.

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/sound/sound_mix.h"

namespace talvyn {

namespace {

// Only a hit above 9 m/s that is also more than 0.6 square-on passes: 10 m/s at 0.65 gives 1 ×
// 0.95, and both crash clips sound.
constexpr float kCrashHighAbove = 0.9f;  // collision loudness that also sounds the heavy crash
constexpr float kScrapeStartFactor = 1;  // speed divisor of the first scrape
// At 2 m/s, fully glancing and with a gain of 1, the first touch scrapes at 2 / 1, cut to 1, and
// the lasting contact at 2 / 10 = 0.2.
constexpr float kScrapeStayFactor = 10;  // and of the scrape while the bodies stay in touch

// False for a missing source as well, so callers may dereference after it; a clip that is still
// playing is left to go on.
bool Idle(const SourceHandle& source) { return source && !source->isPlaying(); }

void PlayAt(platform::AudioSource& source, float volume) {
  SetSourceVolume(source, volume);
  source.Play();
}

}  // namespace

float SoundController::SetScrapeNoiseVolume(const platform::Collision& collision, float factor) const {
  if (collision.contacts.empty()) return 0;
  return ScrapeVolume(collision.relativeVelocity, collision.contacts[0].normal, factor, scrapeNoiseVolume);
}

void SoundController::OnCollisionEnter(const platform::Collision& collision) {
  if (collision.contacts.empty()) return;
  const platform::Collider* own = collision.contacts[0].thisCollider;
  const int wheelLayer = world().physics().NameToLayer("Wheel");
  // Hits on the car's own wheel colliders make no crash. A negative layer number switches this
  // filter off.
  if (own && wheelLayer >= 0 && own->object().layer() == wheelLayer) return;
  if (physicMaterials) {
    collisionMaterial = collision.collider ? collision.collider->sharedMaterial() : nullptr;
    const bool soft = collisionMaterial && (collisionMaterial == physicMaterials->offRoad ||
                                            collisionMaterial == physicMaterials->DirtTrack);
    // Soft ground mutes both crash clips but not the scrape, whose volume PlayCrash works out
    // separately.
    volumeFactor = soft ? 0.0f : CrashVolumeFactor(collision.relativeVelocity, collision.contacts[0].normal);
  }
  PlayCrash(collision);
}

void SoundController::PlayCrash(const platform::Collision& collision) {
  if (volumeFactor > kCrashHighAbove && Idle(crashHiSpeedSource)) {
    PlayAt(*crashHiSpeedSource, volumeFactor * crashHighVolume);
  }
  if (Idle(crashLowSpeedSource)) PlayAt(*crashLowSpeedSource, volumeFactor * crashLowVolume);
  if (Idle(scrapeNoiseSource)) {
    // A brief touch scrapes for one pass of the clip; OnCollisionStay turns the loop on if the
    // bodies stay in contact.
    scrapeNoiseSource->loop = false;
    PlayAt(*scrapeNoiseSource, SetScrapeNoiseVolume(collision, kScrapeStartFactor));
  }
}

void SoundController::OnCollisionStay(const platform::Collision& collision) {
  if (!scrapeNoiseSource) return;
  SetSourceVolume(*scrapeNoiseSource, SetScrapeNoiseVolume(collision, kScrapeStayFactor));
  scrapeNoiseSource->loop = true;
  if (!scrapeNoiseSource->isPlaying()) scrapeNoiseSource->Play();
}

void SoundController::OnCollisionExit(const platform::Collision& /*collision*/) {
  // While a rim scrapes, MixWheels drives this same source, so the end of a body contact must not
  // mute it.
  if (rimScraping || !scrapeNoiseSource) return;
  SetSourceVolume(*scrapeNoiseSource, 0);
  scrapeNoiseSource->loop = false;
}

void SoundController::PlayBackCrashSound() {
  platform::log::Info("PlayBackCrashSound");
  // The draw comes before the idle check: if the chosen clip is still playing, nothing sounds and
  // the other is not tried.
  const bool first = world().random().Range(0, 2) == 0;
  const SourceHandle& source = first ? crashBack1Source : crashBack2Source;
  if (!Idle(source)) return;
  PlayAt(*source, first ? crashBack1Volume : crashBack2Volume);
  if (first) {
    platform::log::Info("play1");
  } else {
    platform::log::Info("play2");
  }
}

}  // namespace talvyn
