#pragma once
// How loud a note is over its life.

namespace talvyn::kit {

// Attack, decay and sustain while the note is held, release after. Times in seconds, levels 0..1.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;

  // The level `time` seconds after the note starts, for a note held `held` seconds. Straight ramps; the
  // release falls from wherever the level stood when the note let go.
  float Level(float time, float held) const;
};

// exp(-time / seconds): the fall of a struck or broken thing, 1 at the start.
float Decay(float time, float seconds);

}  // namespace talvyn::kit
