#pragma once
// The figures the benchmarks print of their timed runs: a duration in
// milliseconds, and the least, greatest, median and a percentile of a
// series (none of them of an empty series).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zant::bench {

inline double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

inline double Min(const std::vector<double>& v) {
  return *std::min_element(v.begin(), v.end());
}

inline double Max(const std::vector<double>& v) {
  return *std::max_element(v.begin(), v.end());
}

// The middle value, or the mean of the two middle ones.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The value at share p (0 to 1) of the sorted series, the nearest rank.
inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
  return v[std::min(at, v.size() - 1)];
}

}  // namespace zant::bench
