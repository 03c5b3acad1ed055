#pragma once
// Filters that run sample by sample and keep their own state, so one filter shapes one stream.

namespace talvyn::kit {

// Lets through what lies below the cutoff and softens what lies above, 6 dB an octave.
class LowPass {
 public:
  LowPass(float cutoff, int sample_rate);
  void SetCutoff(float cutoff);  // Hz; may change from sample to sample (a sweep)
  float Process(float in);

 private:
  float sample_rate_;
  float k_ = 0;
  float state_ = 0;
};

// Removes what lies below the cutoff (rumble, a constant offset), 6 dB an octave.
class HighPass {
 public:
  HighPass(float cutoff, int sample_rate);
  void SetCutoff(float cutoff);
  float Process(float in);

 private:
  float sample_rate_;
  float k_ = 0;
  float last_in_ = 0, last_out_ = 0;
};

// A resonant band around `centre` Hz, `q` times narrower than the centre; unit gain at the centre.
class BandPass {
 public:
  BandPass(float centre, float q, int sample_rate);
  void Set(float centre, float q);
  float Process(float in);

 private:
  float sample_rate_;
  float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace talvyn::kit
