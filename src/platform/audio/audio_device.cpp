#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <vector>

#include "platform/log/log.h"

namespace platform {

namespace {

constexpr float kMaxPitch = 16;  // well within what the mixer resamples
// A stopped voice is faded to silence rather than cut, which would click: the library eases a gain change over
// its next mix, and the voice is really stopped this many game frames later.
constexpr int kTailFrames = 2;
// Spare voices that take a fading voice's place, as a share of the voices asked for (at least a few).
constexpr int kSparesPerVoice = 4;
constexpr int kFewestSpares = 4;

struct Tail {
  ALuint id = 0;
  int frames_left = 0;
};

// A clip's samples in the card's memory, kept while the clip lives.
struct Buffer {
  std::weak_ptr<const AudioClip> clip;
  ALuint id = 0;
};

}  // namespace

struct AudioDevice::State {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool thread_contexts = false;  // several worlds, each with its own card, on one thread
  bool loopback = false;
  std::vector<ALuint> voices;  // by voice number
  std::vector<ALuint> spares;  // silent, ready to take a fading voice's place
  std::vector<Tail> tails;     // fading out
  std::unordered_map<const AudioClip*, Buffer> buffers;

  ~State() {
    if (context) {
      MakeCurrent();
      DeleteSources(voices);
      DeleteSources(spares);
      for (const Tail& tail : tails) alDeleteSources(1, &tail.id);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
      Release();
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  static void DeleteSources(const std::vector<ALuint>& sources) {
    if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
  }

  // A new source of the kind the voices are, or 0 at the card's limit.
  static ALuint NewSource() {
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    return id;
  }

  static void Silence(ALuint id) {
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
  }

  void MakeCurrent() {
    if (thread_contexts) {
      if (alcGetThreadContext() != context) alcSetThreadContext(context);
    } else if (alcGetCurrentContext() != context) {
      alcMakeContextCurrent(context);
    }
  }
  void Release() {
    if (thread_contexts) {
      if (alcGetThreadContext() == context) alcSetThreadContext(nullptr);
    } else if (alcGetCurrentContext() == context) {
      alcMakeContextCurrent(nullptr);
    }
  }

  bool StartContext(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context) return false;
    thread_contexts = alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context");
    MakeCurrent();
    alDistanceModel(AL_NONE);  // distance is the mixer's own business
    alDopplerFactor(0);
    return true;
  }

  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    Buffer& buffer = buffers[clip.get()];
    if (buffer.id != 0 && buffer.clip.lock() == clip) return buffer.id;
    if (buffer.id != 0) alDeleteBuffers(1, &buffer.id);  // an earlier clip at the same address
    DropExpiredBuffers();
    alGenBuffers(1, &buffer.id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer.id, format, clip->pcm().data(), static_cast<ALsizei>(clip->pcm().size_bytes()),
                 clip->frequency());
    buffer.clip = clip;
    return buffer.id;
  }

  void DropExpiredBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (it->second.id != 0 && it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.id);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int voices) {
  auto state = std::make_unique<State>();
  state->device = alcOpenDevice(nullptr);
  if (!state->device) {
    log::Info("no sound card: the game runs silent");
    return nullptr;
  }
  const ALCint attributes[] = {ALC_MONO_SOURCES, WithSpares(voices), 0};
  if (!state->StartContext(attributes)) {
    log::Warning("the sound card gave no mixer: the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sample_rate, int voices) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  auto state = std::make_unique<State>();
  state->device = alcLoopbackOpenDeviceSOFT(nullptr);
  if (!state->device) return nullptr;
  state->loopback = true;
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sample_rate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_MONO_SOURCES,
                               WithSpares(voices),
                               0};
  if (!alcIsRenderFormatSupportedSOFT(state->device, sample_rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) ||
      !state->StartContext(attributes)) {
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

int AudioDevice::WithSpares(int voices) { return voices + std::max(voices / kSparesPerVoice, kFewestSpares); }

int AudioDevice::CreateVoices(int wanted) {
  state_->MakeCurrent();
  while (static_cast<int>(state_->voices.size()) < wanted) {
    const ALuint voice = State::NewSource();
    if (voice == 0) break;  // the card's limit
    state_->voices.push_back(voice);
  }
  const int spares = WithSpares(wanted) - wanted;
  while (static_cast<int>(state_->spares.size()) < spares) {
    const ALuint spare = State::NewSource();
    if (spare == 0) break;
    state_->spares.push_back(spare);
  }
  state_->tails.reserve(state_->spares.size());
  return static_cast<int>(state_->voices.size());
}

void AudioDevice::Start(int voice, const std::shared_ptr<const AudioClip>& clip, double offset_seconds,
                        const VoiceSettings& settings) {
  state_->MakeCurrent();
  const ALuint id = state_->voices[static_cast<std::size_t>(voice)];
  alSourceStop(id);
  alSourcei(id, AL_BUFFER, static_cast<ALint>(state_->BufferFor(clip)));
  Update(voice, settings);
  alSourcef(id, AL_SEC_OFFSET, static_cast<ALfloat>(offset_seconds));
  alSourcePlay(id);
}

void AudioDevice::Update(int voice, const VoiceSettings& settings) {
  state_->MakeCurrent();
  const ALuint id = state_->voices[static_cast<std::size_t>(voice)];
  alSourcef(id, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
  alSourcef(id, AL_PITCH, std::clamp(settings.pitch, 0.0f, kMaxPitch));
  // OpenAL's listener looks down -z; the game's looks along +z.
  alSource3f(id, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
  alSourcei(id, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

// The voice's source fades out on its own while a spare takes the voice's number; with no spare left it is cut.
void AudioDevice::Stop(int voice) {
  state_->MakeCurrent();
  ALuint& id = state_->voices[static_cast<std::size_t>(voice)];
  if (state_->spares.empty()) {
    State::Silence(id);
    return;
  }
  alSourcef(id, AL_GAIN, 0);
  state_->tails.push_back({.id = id, .frames_left = kTailFrames});
  id = state_->spares.back();
  state_->spares.pop_back();
}

void AudioDevice::EndFrame() {
  state_->MakeCurrent();
  std::erase_if(state_->tails, [this](Tail& tail) {
    if (--tail.frames_left > 0) return false;
    State::Silence(tail.id);
    state_->spares.push_back(tail.id);
    return true;
  });
}

void AudioDevice::Render(std::span<float> stereo) {
  if (!state_->loopback) {
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    return;
  }
  state_->MakeCurrent();
  alcRenderSamplesSOFT(state_->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

}  // namespace platform
