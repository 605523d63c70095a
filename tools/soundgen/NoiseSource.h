#pragma once

#include <cstdint>

// Deterministic white noise in -1..1 (xorshift32): the same seed always gives the same clip.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : m_state(seed ? seed : 1u) {}

    double Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<double>(m_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t m_state;
};
