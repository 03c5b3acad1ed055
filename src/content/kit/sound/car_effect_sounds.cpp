/*
 * Builds each sound as mono samples from sines and filtered noise, by one of two routes. Loops sum
 * AddLoopSine tones, noise shaped inside a LoopedNoise callback, or both, and their tones and
 * swells make whole numbers of turns so that they meet at the join. One-shots run frame by frame,
 * shaping sines and oscillator noise with Decay, and then go through FadeEdges. Either route ends
 * in Normalise, after every step that changes the level. Filters and random generators are locals
 * that carry state from frame to frame, so the order of calls on them is part of the sound.
 */
#include "content/kit/sound/car_effect_sounds.h"

#include <cmath>

#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/loop_parts.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

constexpr double kTwoPiD = 6.283185307179586;
constexpr float kTwoPi = 2.0f * platform::kPi;

// Rounds instead of truncating, so a float product a hair under a whole number does not lose a
// frame.
int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
float TimeOf(int frame) { return static_cast<float>(frame) / kSampleRate; }

// How many whole cycles of `hz` fit a loop of `frames`: at least one.
int CyclesIn(float hz, int frames) { return std::max(1, static_cast<int>(std::lround(hz * TimeOf(frames)))); }

// Adds a sine that makes exactly `cycles` turns over the sound, so it meets itself at the loop's join.
void AddLoopSine(Sound& sound, int cycles, float amplitude, double phase = 0) {
  const int frames = sound.Frames();
  for (int n = 0; n < frames; ++n) {
    // Frame `frames` would land on a whole turn, the same angle as frame 0, which is what closes
    // the loop. Only the fraction of the turn goes to the sine: with 3 cycles in 12 frames, frame
    // 5 is at 1.25 turns and gives the sine of a quarter turn.
    const double turn = static_cast<double>(cycles) * n / frames;
    sound.samples[n] += amplitude * static_cast<float>(std::sin(kTwoPiD * (turn - std::floor(turn)) + phase));
  }
}

// A loop's periodic swell: 1 + depth × sin, making `cycles` turns over the loop.
float Swell(int n, int frames, int cycles, float depth, float phase = 0) {
  // Stays within 1 - depth to 1 + depth, so a depth below 1 never silences or inverts the sound.
  return 1.0f + depth * std::sin(kTwoPi * cycles * static_cast<float>(n) / static_cast<float>(frames) + phase);
}

}  // namespace

Sound MotorLayer(const MotorLayerRecipe& r) {
  const int frames = FramesOf(r.seconds);
  platform::Random random(r.seed);
  Sound motor{kSampleRate, 1, std::vector<float>(frames)};
  // The default 3000 rpm is 50 turns a second: 8 poles whine at 400 Hz, with parts at 800, 1200
  // and 200 Hz, and the gear of 9 adds 450 and 900 Hz.
  const float shaft_hz = r.rpm / 60.0f;
  // The poles' whine and its overtones, then the reduction gear's.
  const float orders[] = {1, 2, 3, 0.5f};
  const float strengths[] = {1, 0.35f, 0.12f, 0.2f};
  for (int k = 0; k < 4; ++k) {
    // Phases are drawn in a fixed order from one generator, so a draw added here would shift every
    // later phase for the same seed. The inverter draws last, which lets it be switched off
    // without changing the other tones.
    AddLoopSine(motor, CyclesIn(shaft_hz * r.poles * orders[k], frames), strengths[k], random.Range(0.0f, kTwoPi));
  }
  AddLoopSine(motor, CyclesIn(shaft_hz * r.gear, frames), 0.45f, random.Range(0.0f, kTwoPi));
  AddLoopSine(motor, CyclesIn(shaft_hz * r.gear * 2, frames), 0.15f, random.Range(0.0f, kTwoPi));
  // The inverter's whistle sits high and wavers a little.
  if (r.inverter > 0) AddLoopSine(motor, CyclesIn(2200.0f, frames), 0.25f * r.inverter, random.Range(0.0f, kTwoPi));
  LowPass air(1200.0f, kSampleRate);
  Sound hum = LoopedNoise(frames, r.seed + 1, [&](float noise, int) { return air.Process(noise); });
  // Both parts are brought to the same level before mixing, so 0.08 is the hum's share however
  // high the summed sines happen to peak.
  Normalise(motor, 1.0f);
  Normalise(hum, 1.0f);
  MixInto(motor, hum, 0.08f);
  Normalise(motor);
  return motor;
}

Sound Intake(float brightness, const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  // Clamping keeps the filter frequencies in their intended span: 0.5 gives a roar cutoff of 1550
  // Hz and a throat at 1450 Hz.
  const float b = std::clamp(brightness, 0.0f, 1.0f);
  LowPass roar(300.0f + 2500.0f * b, kSampleRate);
  BandPass throat(450.0f + 2000.0f * b, 2.0f, kSampleRate);
  HighPass no_rumble(60.0f, kSampleRate);
  const int swells = std::max(1, static_cast<int>(std::lround(recipe.seconds * 5)));
  Sound intake = LoopedNoise(frames, recipe.seed, [&](float noise, int n) {
    const float air = roar.Process(noise) + 0.7f * throat.Process(noise);
    // The frame number is wrapped because the swell is defined over one loop; the filters run on
    // without a restart.
    return no_rumble.Process(air) * Swell(n % frames, frames, swells, 0.1f);
  });
  Normalise(intake);
  return intake;
}

Sound TurboWhine(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  Sound whine{kSampleRate, 1, std::vector<float>(frames)};
  platform::Random random(recipe.seed);
  // The main tone has quieter partners an octave above and an octave below. Each is rounded to
  // whole cycles: a 2 s loop holds 6200, 12400 and 3100 of them.
  AddLoopSine(whine, CyclesIn(3100.0f, frames), 1.0f, random.Range(0.0f, kTwoPi));
  AddLoopSine(whine, CyclesIn(6200.0f, frames), 0.2f, random.Range(0.0f, kTwoPi));
  AddLoopSine(whine, CyclesIn(1550.0f, frames), 0.15f, random.Range(0.0f, kTwoPi));
  BandPass rush(2800.0f, 1.2f, kSampleRate);
  Sound air = LoopedNoise(frames, recipe.seed + 1, [&](float noise, int) { return rush.Process(noise); });
  Normalise(air, 1.0f);
  MixInto(whine, air, 0.5f);
  Normalise(whine);
  return whine;
}

Sound BlowOff(std::uint64_t seed) {
  const int frames = FramesOf(0.55f);
  Sound hiss{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  BandPass valve(3200.0f, 1.5f, kSampleRate);
  LowPass body(900.0f, kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    // Retuned before each sample, so the constructor's 3200 Hz is never heard: the centre starts
    // at 3500 Hz and has dropped to about 1860 Hz after 0.12 s.
    valve.Set(900.0f + 2600.0f * Decay(t, 0.12f), 1.5f);
    // Drawn once per frame and fed to both filters; a second Next would advance the noise and
    // change the sound.
    const float white = noise.Next(0.0f);
    // A 6 ms ramp opens the valve, so the hiss starts from zero instead of with a step.
    const float level = std::min(1.0f, t / 0.006f) * Decay(t, 0.14f);
    hiss.samples[n] = level * (valve.Process(white) + 0.6f * body.Process(white) * Decay(t, 0.05f));
  }
  // At 0.55 s the decay still leaves about 2% of the level, so the end needs a fade. Normalise
  // follows because fading can lower the peak.
  FadeEdges(hiss, 0.001f, 0.08f);
  Normalise(hiss);
  return hiss;
}

Sound GearClunk(std::uint64_t seed) {
  const int frames = FramesOf(0.2f);
  Sound clunk{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  BandPass metal(1900.0f, 6.0f, kSampleRate);
  float phase = 0;
  constexpr float kSecondClick = 0.055f;  // s: the gear's dogs going in after the lever
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    // The pitch slides from 120 Hz towards 70 Hz, so phase is summed frame by frame; multiplying
    // the current pitch by t would bend the slide. It reaches only about 15 turns, so it needs no
    // wrapping.
    phase += (70.0f + 50.0f * Decay(t, 0.02f)) / kSampleRate;
    const float thump = std::sin(kTwoPi * phase) * Decay(t, 0.035f);
    // The time test keeps the second click out until it is due: Decay grows above 1 for negative
    // times, to nearly 1000 at the very start here.
    const float click = Decay(t, 0.006f) + (t > kSecondClick ? 0.6f * Decay(t - kSecondClick, 0.008f) : 0.0f);
    // The click shapes the noise before the filter, so the resonance can ring on after the click
    // itself has gone.
    clunk.samples[n] = thump + 2.5f * metal.Process(noise.Next(0.0f) * click);
  }
  FadeEdges(clunk, 0.0005f, 0.05f);
  Normalise(clunk);
  return clunk;
}

Sound GearWhine(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  Sound whine{kSampleRate, 1, std::vector<float>(frames)};
  platform::Random random(recipe.seed);
  AddLoopSine(whine, CyclesIn(500.0f, frames), 1.0f, random.Range(0.0f, kTwoPi));
  AddLoopSine(whine, CyclesIn(1000.0f, frames), 0.3f, random.Range(0.0f, kTwoPi));
  AddLoopSine(whine, CyclesIn(1500.0f, frames), 0.1f, random.Range(0.0f, kTwoPi));
  const int swells = std::max(1, static_cast<int>(std::lround(recipe.seconds * 3)));
  // Applied to the finished sum, so all three tones rise and fall together, about three times a
  // second.
  for (int n = 0; n < frames; ++n) whine.samples[n] *= Swell(n, frames, swells, 0.15f);
  Normalise(whine);
  return whine;
}

Sound BrakeHiss(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  HighPass bright(1800.0f, kSampleRate);
  LowPass soft(7000.0f, kSampleRate);
  const int swells = std::max(1, static_cast<int>(std::lround(recipe.seconds * 4)));
  // The two filters in series leave roughly the band from 1800 to 7000 Hz, and the swell then
  // moves its level between 0.8 and 1.2.
  Sound hiss = LoopedNoise(frames, recipe.seed, [&](float noise, int n) {
    return soft.Process(bright.Process(noise)) * Swell(n % frames, frames, swells, 0.2f);
  });
  Normalise(hiss);
  return hiss;
}

Sound AbsClick(std::uint64_t seed) {
  const int frames = FramesOf(0.025f);
  Sound click{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  BandPass valve(1300.0f, 4.0f, kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    // Here Decay multiplies the filter's output, so the noise part is cut off within a few
    // milliseconds and leaves the 240 Hz knock, about six turns long, to finish the tick.
    click.samples[n] =
        std::sin(kTwoPi * 240.0f * t) * Decay(t, 0.005f) + 2.0f * valve.Process(noise.Next(0.0f)) * Decay(t, 0.002f);
  }
  FadeEdges(click, 0.0003f, 0.008f);
  Normalise(click);
  return click;
}

Sound Starter(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  // About 250 rpm of cranking: a four's compression strokes come eight times a second.
  const int strokes = std::max(1, static_cast<int>(std::lround(recipe.seconds * 8.0f)));
  const int whirr_cycles = CyclesIn(190.0f, frames);
  Sound starter{kSampleRate, 1, std::vector<float>(frames)};
  platform::Random random(recipe.seed);
  // A buzzing whirr of falling overtones, in scattered phases so no cycle has a sawtooth's edge.
  for (int k = 1; k <= 8; ++k) {
    // Multiplying the rounded count keeps the overtones exact multiples of the whirr; rounding
    // each frequency by itself could put them slightly out of tune. In a 2 s loop they run from
    // 380 to 3040 cycles.
    AddLoopSine(starter, whirr_cycles * k, 1.0f / static_cast<float>(k), random.Range(0.0f, kTwoPi));
  }
  LowPass grind(2500.0f, kSampleRate);
  Sound gears = LoopedNoise(frames, recipe.seed, [&](float noise, int) { return grind.Process(noise); });
  Normalise(starter, 1.0f);
  Normalise(gears, 1.0f);
  MixInto(starter, gears, 0.35f);
  for (int n = 0; n < frames; ++n) {
    // Each stroke loads the motor: it sags, then spins free again.
    const float stroke = 0.5f + 0.5f * std::cos(kTwoPi * strokes * TimeOf(n) / TimeOf(frames));
    // Runs from 0.45 to 1, and squaring narrows the loud part: halfway through the swing the gain
    // is about 0.59, not 0.73. It comes after the mix, so the gear noise sags with the whirr.
    starter.samples[n] *= 0.45f + 0.55f * stroke * stroke;
  }
  Normalise(starter);
  return starter;
}

Sound Scrape(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  BandPass ring1(1250.0f, 12.0f, kSampleRate), ring2(2330.0f, 14.0f, kSampleRate), ring3(3710.0f, 16.0f, kSampleRate);
  HighPass grit(1500.0f, kSampleRate);
  LowPass roughness(18.0f, kSampleRate);  // how the grip of metal on asphalt comes and goes
  platform::Random jitter(recipe.seed + 3);
  Sound scrape = LoopedNoise(frames, recipe.seed, [&](float noise, int) {
    // The slow random signal swings both ways; taking its size and adding 0.4 keeps the drag
    // positive, so the scrape thins out but never stops or flips sign.
    const float drag = 0.4f + 4.0f * std::abs(roughness.Process(jitter.Range(-1.0f, 1.0f)));
    const float rings = ring1.Process(noise) + 0.8f * ring2.Process(noise) + 0.6f * ring3.Process(noise);
    return drag * (2.5f * rings + 0.5f * grit.Process(noise));
  });
  Normalise(scrape);
  return scrape;
}

Sound RollingNoise(Ground ground, const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  // The filters are tuned once for the chosen ground. Gravel uses `low` and `stone` but not
  // `band`.
  LowPass low(ground == Ground::kGrass ? 900.0f : 250.0f, kSampleRate);
  BandPass band(ground == Ground::kSand ? 1600.0f : 3200.0f, 0.8f, kSampleRate);
  BandPass stone(2600.0f, 3.0f, kSampleRate);
  platform::Random pebbles(recipe.seed + 5);
  float crackle = 0;                      // the ring of the last pebble that struck
  constexpr float kPebbleFall = 0.9985f;  // per frame: a pebble's tick dies away in about 15 ms
  const int swells = std::max(1, static_cast<int>(std::lround(recipe.seconds * 2)));
  Sound rolling = LoopedNoise(frames, recipe.seed, [&](float noise, int n) {
    const float swell = Swell(n % frames, frames, swells, 0.25f);
    switch (ground) {
      case Ground::kGrass:  // blades brushing the tread: a soft swish
        return swell * (low.Process(noise) + 0.25f * band.Process(noise));
      case Ground::kSand:  // a grainy hiss over a dull rumble
        return swell * (0.8f * band.Process(noise) + 0.6f * low.Process(noise));
      case Ground::kGravel:  // stones cracking under the tyre over a deep rumble
        crackle *= kPebbleFall;
        // A new pebble replaces what is left of the last one instead of adding to it, so close
        // strikes cannot pile up. Untouched, the level halves in about 460 frames.
        if (pebbles.Value() < 0.004f) crackle = pebbles.Range(0.4f, 1.0f);
        // The swell scales only the rumble; the stones keep their own level.
        return swell * 0.7f * low.Process(noise) + 3.0f * stone.Process(noise * crackle);
    }
    // Reached only if `ground` holds none of the three values; it gives the callback a result on
    // every path.
    return 0.0f;
  });
  Normalise(rolling);
  return rolling;
}

}  // namespace talvyn::kit
