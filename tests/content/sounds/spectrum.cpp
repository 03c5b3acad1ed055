/*
 * Measures what frequencies a recording holds, so that tests can check notes and timbre by number.
 * Each public function first calls Spectrum, which tapers a power-of-two run of samples and
 * transforms it with Fft; bin k then stands for k * sample_rate / n Hz. The two pitch finders pick
 * a best bin within the band and pass it to Refined for a place between bins, while EnergyShare
 * sums power over bins. No state is kept between calls.
 */
#include "spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace sound_test {

namespace {

// Transforms in place and without scaling. The length must be a power of two, since each pass
// joins halves of equal size.
void Fft(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Puts the elements in bit-reversed order, with j counting upwards from the top bit: for n = 8,
  // i = 1 pairs with j = 4. Swapping only when i < j keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// The windowed spectrum of the first power-of-two run of the samples.
std::vector<std::complex<double>> Spectrum(std::span<const float> samples) {
  std::size_t n = 1;
  while (n * 2 <= samples.size()) n *= 2;
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The taper to zero at the ends reduces the leakage of a tone that does not fit a whole number
    // of cycles.
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    a[i] = samples[i] * hann;
  }
  Fft(a);
  return a;
}

// A parabola through a peak bin and its neighbours, on a log scale: the peak's place between bins.
double Refined(const std::vector<double>& level, std::size_t best) {
  // The tiny addend keeps the logarithm finite for an empty bin. The peak needs a neighbour on
  // both sides.
  const double l = std::log(level[best - 1] + 1e-12), c = std::log(level[best] + 1e-12),
               r = std::log(level[best + 1] + 1e-12);
  const double denominator = l - 2 * c + r;
  // Log levels 0, 2, 1 give 0.5 * (0 - 1) / -3, a shift of about 0.17 towards the louder right
  // neighbour.
  return static_cast<double>(best) + (denominator == 0 ? 0 : 0.5 * (l - r) / denominator);
}

}  // namespace

float Fundamental(std::span<const float> samples, int sample_rate, float low, float high) {
  const std::vector<std::complex<double>> a = Spectrum(samples);
  const std::size_t n = a.size();
  const double bin_hz = static_cast<double>(sample_rate) / static_cast<double>(n);
  // Stopping at n / 6 keeps the third harmonic, bin 3k, below the mirrored upper half.
  std::vector<double> product(n / 6, 0.0);
  for (std::size_t k = 1; k < product.size(); ++k)
    product[k] = std::abs(a[k]) * std::abs(a[2 * k]) * std::abs(a[3 * k]);
  const auto first = std::max<std::size_t>(2, static_cast<std::size_t>(std::ceil(low / bin_hz)));
  const auto last = std::min(static_cast<std::size_t>(high / bin_hz), product.size() - 2);
  std::size_t best = first;
  for (std::size_t k = first; k <= last; ++k) {
    if (product[k] > product[best]) best = k;
  }
  std::vector<double> level(n / 2);
  for (std::size_t k = 0; k < level.size(); ++k) level[k] = std::abs(a[k]);
  return static_cast<float>(Refined(level, best) * bin_hz);
}

float EnergyShare(std::span<const float> samples, int sample_rate, float low, float high) {
  const std::vector<std::complex<double>> a = Spectrum(samples);
  const double bin_hz = static_cast<double>(sample_rate) / static_cast<double>(a.size());
  double band = 0, all = 0;
  // Bin 0, the constant offset, is left out, as is the upper half, which mirrors the lower for
  // real samples.
  for (std::size_t k = 1; k < a.size() / 2; ++k) {
    const double e = std::norm(a[k]);
    all += e;
    const double hz = static_cast<double>(k) * bin_hz;
    if (hz >= low && hz < high) band += e;
  }
  // Silence has no energy to share out, so it gives 0 instead of dividing by zero.
  return all > 0 ? static_cast<float>(band / all) : 0.0f;
}

float DominantFrequency(std::span<const float> samples, int sample_rate, float low, float high) {
  const std::vector<std::complex<double>> a = Spectrum(samples);
  const std::size_t n = a.size();
  const double bin_hz = static_cast<double>(sample_rate) / static_cast<double>(n);
  const auto first = static_cast<std::size_t>(std::ceil(low / bin_hz));
  // The upper limit leaves the best bin a right neighbour inside level, which Refined reads.
  const auto last = std::min(static_cast<std::size_t>(high / bin_hz), n / 2 - 2);
  std::size_t best = first;
  for (std::size_t k = first; k <= last; ++k) {
    if (std::abs(a[k]) > std::abs(a[best])) best = k;
  }
  std::vector<double> level(n / 2);
  for (std::size_t k = 0; k < level.size(); ++k) level[k] = std::abs(a[k]);
  return static_cast<float>(Refined(level, best) * bin_hz);
}

}  // namespace sound_test
