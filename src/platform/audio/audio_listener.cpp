/*
 * Keeps the listener in the audio's list only between enabling and disabling.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/scene/world.h"

namespace platform {

void AudioListener::OnEnable() { world().audio().Attach(*this); }
void AudioListener::OnDisable() { world().audio().Detach(*this); }

}  // namespace platform
