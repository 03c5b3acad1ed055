/*
 * Hands a kit sound's samples, rate and channel count to AudioClip::FromSamples under the given
 * name.
 */
#include "content/sounds/sound_clips.h"

namespace talvyn::content {

std::shared_ptr<const platform::AudioClip> ToClip(std::string name, const kit::Sound& sound) {
  return platform::AudioClip::FromSamples(std::move(name), sound.samples, sound.sample_rate, sound.channels);
}

}  // namespace talvyn::content
