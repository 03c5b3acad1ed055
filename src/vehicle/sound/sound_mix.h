#pragma once
// The mixer's formulas: the volume and pitch of each layer from the car's state. Volumes come out as a sound
// source holds them, 0..1, since later layers read earlier ones back from their sources.

#include <glm/glm.hpp>

#include <optional>

namespace platform {
class AudioSource;
}

namespace talvyn {

class SoundController;

struct LayerMix {
  float volume = 0;  // 0..1
  float pitch = 0;   // playback speed factor
};

struct EngineMix {
  LayerMix overrun, turbo, throttleBody, hi4, highRpm, throttle;
};

// A source's volume, held in 0..1 as the audio layer keeps it (the layer fades a sound that falls silent).
void SetSourceVolume(platform::AudioSource& source, float volume);
void SetSourceMix(platform::AudioSource& source, const LayerMix& mix);

// The engine factor: the revs over the car's top speed as it started. Above the top speed it exceeds 1.
float EngineFactor(float rpm, float engineStartSoundRPM, float startMaxRPM);

// The engine of a simulated car. `lastThrottleVolume` is the throttle layer's volume of the step before.
EngineMix MixSimulatedEngine(const SoundController& tuning, float rpm, float throttle, float actual_boost,
                             float startMaxRPM, float lastThrottleVolume);
// The engine of another player's copy, from the revs and the accelerator that online play keeps in step.
EngineMix MixCopyEngine(const SoundController& tuning, float state_rpm, bool state_throttle, float actual_boost,
                        float startMaxRPM, float lastThrottleVolume);

struct GearboxState {
  float ratio = 0;              // gear × final drive; 0 in neutral
  float lastGearRatio = 0;      // the top gear's, × final drive
  float differentialSpeed = 0;  // rad/s
  float throttle = 0;
  float clutchPosition = 0;  // 0 open .. 1 closed
};
// The gearbox's whine: louder in the top gear, higher with the shaft speed. None in neutral or declutched: the
// whine then falls silent at the pitch it had.
std::optional<LayerMix> GearboxWhine(const SoundController& tuning, const GearboxState& box);

// Rushing air, rising with the square of the speed (m/s), much quieter from inside the cabin.
float WindVolume(float windVolume, float velo, bool insideCar);
// The brakes' hiss from the pedal and the wheels' mean tread speed (m/s).
float BrakeHissVolume(float brake, float averageWheelVelo, float brakeNoiseVolume);
// Tyre squeal from the wheel's slip speed (m/s); a whisper of it is cut to silence.
float SkidVolume(float slipVelo, float skidVolume);
// Grass and sand under a wheel, and the rim scraping: wheel spin (rad/s) and slip speed (m/s), 0..1.
float SoftGroundVolume(float angularVelocity, float slipVelo);
// Gravel and dirt under a wheel, 0..1.
float OffRoadVolume(float angularVelocity, float slipVelo);
// How loud a collision is: its speed, and how square-on the bodies met.
float CrashVolumeFactor(glm::vec3 relativeVelocity, glm::vec3 contactNormal);
// The scrape of a contact: glancing contacts scrape loudly, head-on ones do not. `factor` divides the speed.
float ScrapeVolume(glm::vec3 relativeVelocity, glm::vec3 contactNormal, float factor, float scrapeNoiseVolume);

}  // namespace talvyn
