#pragma once
// splitmix64: the same numbers on every machine and library, unlike the standard distributions,
// so that every generated statement is the same on every run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lumvex::bench {

class random_source {
public:
    explicit random_source(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to bound - 1
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
    bool one_in(int n) { return below(n) == 0; }
    // True with probability p.
    bool chance(double p) { return static_cast<double>(next() >> 11) / 9007199254740992.0 < p; }
    template <std::size_t N>
    std::string_view pick(const std::array<std::string_view, N>& words) {
        return words[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

}  // namespace lumvex::bench
