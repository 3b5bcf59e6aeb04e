/*
 * Turns samples into one magnitude per bin: Compute weights them with WindowAt, runs an in-place
 * FFT and scales by the sum of the weights. The bins are zeroed before the sizes are checked, so a
 * rejected call leaves zeros, not stale values.
 */
#include "engine/audio/AudioSpectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {

bool AudioSpectrum::ValidBinCount(size_t bins) {
  // Clearing the lowest set bit gives 0 only for a power of two: 96 & 95 is 64, so 96 is refused.
  return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0;
}

float AudioSpectrum::WindowAt(FftWindow window, size_t i, size_t n) {
  // Puts x at exactly 0 and 1 on the first and last sample; n must be at least 2.
  const double x = double(i) / double(n - 1);
  const double tau = 2 * std::numbers::pi;
  switch (window) {
    case FftWindow::Rectangular:
      return 1.0f;
    case FftWindow::Triangle:
      return static_cast<float>(1.0 - std::abs(2.0 * x - 1.0));
    case FftWindow::Hamming:
      return static_cast<float>(0.54 - 0.46 * std::cos(tau * x));
    case FftWindow::Hanning:
      return static_cast<float>(0.5 - 0.5 * std::cos(tau * x));
    case FftWindow::Blackman:
      return static_cast<float>(0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2 * tau * x));
    case FftWindow::BlackmanHarris:
      return static_cast<float>(0.35875 - 0.48829 * std::cos(tau * x) +
                                0.14128 * std::cos(2 * tau * x) - 0.01168 * std::cos(3 * tau * x));
  }
  return 1.0f;
}

bool AudioSpectrum::Compute(std::span<const float> samples, std::span<float> bins,
                            FftWindow window) {
  std::fill(bins.begin(), bins.end(), 0.0f);
  const size_t n = bins.size() * 2;
  if (!ValidBinCount(bins.size()) || samples.size() != n) return false;

  std::vector<std::complex<double>> a(n);
  double windowSum = 0;
  for (size_t i = 0; i < n; ++i) {
    double w = WindowAt(window, i, n);
    windowSum += w;
    a[i] = samples[i] * w;
  }
  // Iterative radix-2 FFT: bit-reversal permutation, then butterflies.
  for (size_t i = 1, j = 0; i < n; ++i) {
    // j counts in bit-reversed order, carrying from the top bit down: with n = 128 it runs 64, 32,
    // 96 as i runs 1, 2, 3.
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    double angle = -2 * std::numbers::pi / double(len);
    std::complex<double> wl(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k];
        auto v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
  if (windowSum <= 0) return true;
  // For real input the upper half of the FFT mirrors the lower, so the first n / 2 values are
  // enough.
  for (size_t k = 0; k < bins.size(); ++k) bins[k] = static_cast<float>(std::abs(a[k]) / windowSum);
  return true;
}

}  // namespace engine
