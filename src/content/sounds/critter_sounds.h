#pragma once
// The room map's animal sounds: a hen's squawks, the sound of a chicken caught. Made from the sound kit on first
// use and shared through the world's resources.

#include <cstdint>
#include <memory>
#include <vector>

#include "content/kit/sound/sound.h"
#include "platform/audio/audio_clip.h"

namespace platform {
class World;
}

namespace talvyn::content {

// A squawk: `syllables` nasal, rasping cries (one: a short "bwak"; two: "ba-gawk"), under a second, mono.
kit::Sound Squawk(int syllables, std::uint64_t seed);

// The two catch sounds, the short squawk and the long one, in that order.
std::vector<std::shared_ptr<const platform::AudioClip>> CatchSounds(platform::World& world);

}  // namespace talvyn::content
