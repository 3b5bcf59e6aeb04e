#pragma once
// Spectrum of a stretch of samples, for visualisers: a window, a radix-2 FFT and the magnitude of
// each bin. For `bins` values it reads 2 x bins samples; bin k covers k x rate / (2 x bins) Hz.
// Magnitudes are divided by the window's sum, so a sine of amplitude A centred on a bin reads
// about A / 2 there. Stateless.
#include <span>

namespace engine {

enum class FftWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class AudioSpectrum {
 public:
  // True for 64..8192 and a power of two.
  static bool ValidBinCount(size_t bins);
  // Fills `bins` from `samples` (2 x bins.size() values, oldest first). False (bins zeroed) when
  // the sizes do not fit.
  static bool Compute(std::span<const float> samples, std::span<float> bins, FftWindow window);
  static float WindowAt(FftWindow window, size_t i, size_t n);
};

}  // namespace engine
