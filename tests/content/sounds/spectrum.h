#pragma once
// The loudest frequency of a recording, for telling whether a note follows the revs.

#include <span>

namespace sound_test {

// The frequency (Hz) of the strongest component between `low` and `high`, from a windowed spectrum of the
// first power-of-two run of `samples`, refined between bins.
float DominantFrequency(std::span<const float> samples, int sample_rate, float low, float high);

// The fundamental (Hz) of a note rich in harmonics, between `low` and `high`: the frequency whose first three
// harmonics are together strongest. Unlike the strongest component it does not jump from one harmonic to
// another as the timbre changes.
float Fundamental(std::span<const float> samples, int sample_rate, float low, float high);

// The share of the energy that lies between `low` and `high` Hz.
float EnergyShare(std::span<const float> samples, int sample_rate, float low, float high);

}  // namespace sound_test
