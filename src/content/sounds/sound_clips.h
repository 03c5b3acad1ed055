#pragma once
// Kit sounds turned into the audio layer's clips.

#include <memory>
#include <string>

#include "content/kit/sound/sound.h"
#include "platform/audio/audio_clip.h"

namespace talvyn::content {

std::shared_ptr<const platform::AudioClip> ToClip(std::string name, const kit::Sound& sound);

}  // namespace talvyn::content
