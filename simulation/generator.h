// The program's source of randomness: a 32-bit linear congruential
// generator. A plain value: copying it copies its future, so two copies give
// the same draws, and a lesson that is saved and opened again goes on with
// exactly the experiments it would have had.
#pragma once

#include <cmath>
#include <cstdint>

class Generator {
public:
    Generator() = default;
    explicit Generator(uint32_t state) : m_state(state) {}
    // Seeded from the time of day, as at a program start.
    static Generator FromClock();

    uint32_t State() const { return m_state; }
    void SetState(uint32_t state) { m_state = state; }

    // The state after s. The experiments' inner loops step a local copy of
    // the state with this and store it back with SetState.
    static uint32_t Next(uint32_t s) { return s * Multiplier + 1u; }
    // A number in [0, 1).
    double Uniform()
    {
        m_state = Next(m_state);
        return m_state * 2.3283064365386963e-10; // 2^-32
    }
    // A ball of 1..ballCount, each as likely.
    int DrawBall(int ballCount) { return static_cast<int>(std::floor(Uniform() * ballCount)) + 1; }

    friend bool operator==(const Generator& a, const Generator& b) { return a.m_state == b.m_state; }
    friend bool operator!=(const Generator& a, const Generator& b) { return !(a == b); }

private:
    static constexpr uint32_t Multiplier = 134775813u; // 0x08088405
    uint32_t m_state = 0;
};

// Milliseconds since midnight UTC, the seed of a program start.
uint32_t MillisecondsSinceMidnightUtc();
