#include "content/kit/sound/filters.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// Cutoffs above this share of the sample rate are held there, where the formulas still behave.
constexpr float kHighestShare = 0.45f;

}  // namespace

LowPass::LowPass(float cutoff, int sample_rate) : sample_rate_(static_cast<float>(sample_rate)) { SetCutoff(cutoff); }

void LowPass::SetCutoff(float cutoff) {
  const float f = std::clamp(cutoff, 1.0f, kHighestShare * sample_rate_);
  k_ = 1.0f - std::exp(-2.0f * platform::kPi * f / sample_rate_);
}

float LowPass::Process(float in) {
  state_ += k_ * (in - state_);
  return state_;
}

HighPass::HighPass(float cutoff, int sample_rate) : sample_rate_(static_cast<float>(sample_rate)) { SetCutoff(cutoff); }

void HighPass::SetCutoff(float cutoff) {
  // The discrete form of a capacitor and resistor: k = RC / (RC + dt).
  const float rc = 1.0f / (2.0f * platform::kPi * std::clamp(cutoff, 1.0f, kHighestShare * sample_rate_));
  k_ = rc / (rc + 1.0f / sample_rate_);
}

float HighPass::Process(float in) {
  last_out_ = k_ * (last_out_ + in - last_in_);
  last_in_ = in;
  return last_out_;
}

BandPass::BandPass(float centre, float q, int sample_rate) : sample_rate_(static_cast<float>(sample_rate)) {
  Set(centre, q);
}

void BandPass::Set(float centre, float q) {
  // The usual two-pole, two-zero band pass with its peak gain held at 1.
  const float w = 2.0f * platform::kPi * std::clamp(centre, 1.0f, kHighestShare * sample_rate_) / sample_rate_;
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  const float a0 = 1.0f + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0f * std::cos(w) / a0;
  a2_ = (1.0f - alpha) / a0;
}

float BandPass::Process(float in) {
  const float out = b0_ * in + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = in;
  y2_ = y1_;
  y1_ = out;
  return out;
}

}  // namespace talvyn::kit
