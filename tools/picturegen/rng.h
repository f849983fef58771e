// Small deterministic random source (splitmix64). The standard library
// distributions are not guaranteed to give the same numbers on every
// platform, so the pictures are generated with this instead.
#pragma once

#include <cstdint>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
    int pick(int n) { return int(next() % std::uint64_t(n)); }
    bool chance(double p) { return uni() < p; }

private:
    std::uint64_t m_state;
};
