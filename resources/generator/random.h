#pragma once

#include <cstdint>

// Deterministic pseudo-random numbers. Every picture and sound draws from a generator seeded with
// a fixed number, so the build produces the same bytes every time.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        // SplitMix64: tiny, fast and good enough for textures and noise bursts.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform integer in [low, high].
    int integer(int low, int high) { return low + static_cast<int>(uniform() * (high - low + 1)); }

private:
    std::uint64_t m_state;
};

// A well-mixed 32-bit hash of lattice coordinates, the basis of the noise functions.
constexpr std::uint32_t hashCoordinates(std::uint32_t seed, std::int32_t x, std::int32_t y)
{
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u)
                      ^ (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
