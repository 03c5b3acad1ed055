/*
 * Keeps the play state of the main clip and the one-shots, while Audio calls Advance each frame
 * and lends out voices. Any playback that ends goes through End, which hands its voice back.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/scene/world.h"

namespace platform {

void AudioSource::Play() {
  // Must come before main_ is replaced, or the voice number would be lost while the voice still
  // pointed here.
  End(main_);
  if (!clip) return;
  main_ = {.clip = clip, .active = true, .fresh = true};
}

void AudioSource::Stop() {
  End(main_);
  // Voices point at these playbacks, so each is ended before its memory goes.
  for (auto& shot : shots_) End(*shot);
  shots_.clear();
}

void AudioSource::Pause() {
  if (main_.active) main_.paused = true;
  for (auto& shot : shots_) shot->paused = true;
}

void AudioSource::UnPause() {
  main_.paused = false;
  for (auto& shot : shots_) shot->paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
  if (!shot) return;
  shots_.push_back(std::make_unique<Playback>(
      Playback{.clip = std::move(shot), .volumeScale = volumeScale, .active = true, .fresh = true}));
}

void AudioSource::SetTime(double seconds) {
  if (main_.clip) main_.position = std::clamp(seconds, 0.0, main_.clip->length());
  // Without its voice, the playback is started afresh at the new position if it wins one in the
  // next update.
  if (main_.voice >= 0 && audio_) audio_->FreeVoice(main_.voice);  // restarts at the new place
}

void AudioSource::OnEnable() {
  audio_ = &world().audio();
  audio_->Attach(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Stop needs audio_ to free the voices, so it runs before the pointer is cleared.
  Stop();
  if (audio_) audio_->Detach(*this);
  audio_ = nullptr;
}

Spatial AudioSource::spatial() const {
  return {.blend = spatialBlend, .minDistance = minDistance, .maxDistance = maxDistance, .rolloff = rolloffMode};
}

void AudioSource::Advance(float dt) {
  if (main_.active && main_.clip != clip) End(main_);
  auto step = [&](Playback& playback, bool looping) {
    if (!playback.active || playback.paused) return;
    if (playback.fresh) {
      playback.fresh = false;
      return;
    }
    playback.position += static_cast<double>(dt) * std::max(pitch, 0.0f);
    const double length = playback.clip->length();
    if (playback.position < length) return;
    if (looping && length > 0) {
      // Keeps the overshoot so that loops hold time: 2.2 s into a 2 s clip becomes 0.2 s. An empty
      // clip ends instead, as there is no length to divide by.
      playback.position = std::fmod(playback.position, length);
    } else {
      End(playback);
    }
  };
  step(main_, loop);
  for (auto& shot : shots_) step(*shot, false);
  std::erase_if(shots_, [](const std::unique_ptr<Playback>& shot) { return !shot->active; });
}

void AudioSource::End(Playback& playback) {
  if (playback.voice >= 0 && audio_) audio_->FreeVoice(playback.voice);
  playback.active = playback.paused = false;
  playback.position = 0;
}

}  // namespace platform
