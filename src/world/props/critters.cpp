/*
 * Both kinds of trigger act on entry: a sound trigger asks PlayIfQuiet, which a derived class can
 * veto through MayPlay, and a cow dies once. The herd's veto reads the live flag that Cow clears.
 */
#include "world/props/critters.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

// Counting from the start keeps the trigger silent for its first 10 s too.
void SoundTrigger::Start() { last_play_time = world().time().timeSinceLevelLoad; }

void SoundTrigger::OnTriggerEnter(platform::Collider& /*other*/) { PlayIfQuiet(); }

bool SoundTrigger::PlayIfQuiet() {
  auto* sound = object().GetComponent<platform::AudioSource>();
  const double now = world().time().timeSinceLevelLoad;
  if (!sound || sound->isPlaying() || now - last_play_time <= kQuietTime || !MayPlay()) return false;
  sound->Play();
  last_play_time = now;
  return true;
}

bool Cows::MayPlay() const {
  // A cow that no longer exists does not silence the herd, and an empty list allows the sound.
  return std::all_of(cows.begin(), cows.end(), [](const platform::Handle<Cow>& cow) {
    const Cow* each = cow.get();
    return !each || each->live;
  });
}

void Cow::Start() {
  if (auto* animator = object().GetComponent<platform::Animator>()) animator->Play(defaultAnimation);
}

void Cow::OnTriggerEnter(platform::Collider& /*other*/) {
  // Later contacts must not restart the death clip or the sound.
  if (!live) return;
  live = false;
  if (auto* animator = object().GetComponent<platform::Animator>()) animator->CrossFade(kDeathClip, kDeathFade);
  if (auto* sound = object().GetComponent<platform::AudioSource>()) sound->Play();
}

}  // namespace talvyn
