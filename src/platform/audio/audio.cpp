/*
 * Each Update moves the sources on in time, works out how loud every playback is at the listener,
 * and gives the device's voices to the loudest. A playback and its voice point at each other, and
 * FreeVoice undoes both links together. Sources and listeners enter and leave through Attach and
 * Detach, and are held as plain pointers in between.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalar.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

namespace {
constexpr float kAudibleGain = 1e-4f;  // -80 dB: quieter than this does not need a voice
}

// Its index in voices_ is also the device's voice number and the value in the owner's `voice`
// field.
struct Audio::Voice {
  AudioSource::Playback* owner = nullptr;
  bool claimed = false;  // kept by its owner this frame
};

// Holds a bare pointer into a source, so it is good only within the Update that collected it.
struct Audio::Candidate {
  float gain;
  AudioSource::Playback* playback;
  VoiceSettings settings;
};

Audio::Audio(World& world) : world_(world) {}

// By now every source has left and handed its voice back; the card goes with its voices.
Audio::~Audio() = default;

bool Audio::OpenDevice(int voices) { return UseDevice(AudioDevice::OpenDefault(voices), voices); }

bool Audio::OpenLoopback(int sample_rate, int voices) {
  return UseDevice(AudioDevice::OpenLoopback(sample_rate, voices), voices);
}

// Voices are freed while the old device is still there, so that no playback keeps a number from
// it. The new count is what the device granted, which may be less than asked; with no device it is
// zero, so AssignVoices has no winners and never touches the null device.
bool Audio::UseDevice(std::unique_ptr<AudioDevice> device, int voices) {
  for (int v = 0; v < voiceCount(); ++v) FreeVoice(v);
  voices_.clear();
  device_ = std::move(device);
  if (device_) voices_.resize(static_cast<std::size_t>(device_->CreateVoices(voices)));
  return device_ != nullptr;
}

void Audio::Render(std::span<float> stereo) {
  if (device_) {
    device_->Render(stereo);
  } else {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
  }
}

void Audio::SetVolume(float volume) { volume_ = Clamp01(volume); }

int Audio::voiceCount() const { return static_cast<int>(voices_.size()); }

int Audio::voicesInUse() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.owner; }));
}

void Audio::Attach(AudioSource& source) { sources_.push_back(&source); }
void Audio::Detach(AudioSource& source) { std::erase(sources_, &source); }
void Audio::Attach(AudioListener& listener) { listeners_.push_back(&listener); }
void Audio::Detach(AudioListener& listener) { std::erase(listeners_, &listener); }

// Clears both sides of the link; a voice without an owner is left alone, so freeing twice does
// nothing.
void Audio::FreeVoice(int voice) {
  Voice& v = voices_[static_cast<std::size_t>(voice)];
  if (!v.owner) return;
  v.owner->voice = -1;
  v.owner = nullptr;
  if (device_) device_->Stop(voice);
}

void Audio::Update(float dt) {
  if (paused_) {
    // Positions are not advanced here, so each playback later resumes where it was; EndFrame still
    // runs to let the fades finish.
    for (int v = 0; v < voiceCount(); ++v) FreeVoice(v);
    if (device_) device_->EndFrame();
    return;
  }
  glm::vec3 ear(0);
  glm::quat facing(1, 0, 0, 0);
  if (!listeners_.empty()) {
    ear = listeners_.front()->transform().position();
    facing = listeners_.front()->transform().rotation();
  }
  const glm::quat to_listener = glm::inverse(facing);

  std::vector<Candidate>& heard = heard_;
  heard.clear();
  for (AudioSource* source : sources_) {
    // Comes before the loudness test, so that unheard playbacks keep time too.
    source->Advance(dt);
    if (!source->main_.active && source->shots_.empty()) continue;
    const glm::vec3 offset = to_listener * (source->transform().position() - ear);
    const Spatial spatial = source->spatial();
    const float placed_gain = DistanceGain(glm::length(offset), spatial);
    const glm::vec3 direction = PanDirection(offset, spatial.blend);
    // With master volume 0.5, source volume 0.8 and a placed gain of 0.25 this gives 0.1. Muted or
    // non-positive pitch gives 0, which falls below kAudibleGain and so takes no voice.
    const float source_gain = source->mute || source->pitch <= 0 ? 0.0f : volume_ * source->volume * placed_gain;

    auto consider = [&](AudioSource::Playback& playback, bool looping) {
      if (!playback.active || playback.paused) return;
      const float gain = source_gain * playback.volumeScale;
      if (gain < kAudibleGain) return;
      heard.push_back(
          {gain, &playback, {.gain = gain, .pitch = source->pitch, .direction = direction, .loop = looping}});
    };
    consider(source->main_, source->loop);
    for (auto& shot : source->shots_) consider(*shot, false);
  }
  AssignVoices(heard);
  if (device_) device_->EndFrame();
}

// The loudest keep or get a voice; every other voice is let go.
void Audio::AssignVoices(std::vector<Candidate>& heard) {
  const std::size_t winners = std::min(heard.size(), voices_.size());
  auto louder = [](const Candidate& a, const Candidate& b) { return a.gain > b.gain; };
  // With 300 heard and 256 voices, this moves the 256 loudest to the front, in no particular
  // order; the rest are ignored below.
  if (winners < heard.size()) std::nth_element(heard.begin(), heard.begin() + winners, heard.end(), louder);

  // Winners that already hold a voice claim it first, and only then are the others freed, so a
  // sound that stays among the loudest is not interrupted.
  for (Voice& voice : voices_) voice.claimed = false;
  for (std::size_t i = 0; i < winners; ++i) {
    if (heard[i].playback->voice >= 0) voices_[static_cast<std::size_t>(heard[i].playback->voice)].claimed = true;
  }
  for (int v = 0; v < voiceCount(); ++v) {
    if (!voices_[static_cast<std::size_t>(v)].claimed) FreeVoice(v);
  }

  // The search cannot run off the end: there are no more winners than voices, and after the pass
  // above only winners own one.
  int next_free = 0;
  for (std::size_t i = 0; i < winners; ++i) {
    Candidate& candidate = heard[i];
    AudioSource::Playback& playback = *candidate.playback;
    if (playback.voice >= 0) {
      device_->Update(playback.voice, candidate.settings);
      continue;
    }
    while (voices_[static_cast<std::size_t>(next_free)].owner) ++next_free;
    voices_[static_cast<std::size_t>(next_free)].owner = &playback;
    playback.voice = next_free;
    // Starts at the position reached so far, not at the beginning of the clip.
    device_->Start(next_free, playback.clip, playback.position, candidate.settings);
  }
}

}  // namespace platform
