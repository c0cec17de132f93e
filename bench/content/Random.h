// A small random source with its own arithmetic, so that the content follows from the seed and not
// from a standard library's distributions, which differ between implementations.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // splitmix64.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A whole number from lo to hi, both included.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }

  // A real number in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

  bool Chance(double p) { return Unit() < p; }

  // Normally distributed, mean 0, deviation 1 (Box-Muller).
  double Gaussian() {
    const double u = 1.0 - Unit();
    const double v = Unit();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
  }

  template <class T>
  const T& Pick(std::span<const T> items) {
    return items[Next() % items.size()];
  }

  // An index into `weights`, each chosen in proportion to its weight.
  std::size_t Weighted(std::span<const double> weights) {
    double total = 0;
    for (const double w : weights) total += w;
    double at = Unit() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      if (at < weights[i]) return i;
      at -= weights[i];
    }
    return weights.size() - 1;
  }

 private:
  std::uint64_t state_;
};
